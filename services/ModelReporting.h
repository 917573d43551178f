#pragma once

namespace tavik {

// Connects what the model raises to the services that follow it while it lives: changes of
// lives, keys, the life countdown and the bonus stock refresh their display parameters; lives
// and keys given or taken and the login go to the game server (and its analytics flows). The
// assembly makes one; without it the model reports nothing.
class ModelReporting {
public:
    ModelReporting();
    ~ModelReporting();
    ModelReporting(const ModelReporting&) = delete;
    ModelReporting& operator=(const ModelReporting&) = delete;
};

} // namespace tavik
