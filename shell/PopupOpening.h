#pragma once

namespace tavik {

// How a popup shows itself once its root is active (a staged opening of its parts).
class PopupOpening {
public:
    virtual ~PopupOpening() = default;
    virtual void Open() = 0;
};

} // namespace tavik
