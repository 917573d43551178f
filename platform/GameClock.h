#pragma once

namespace tavik {

// Game time and real time since the app started, in seconds. The frame loop advances it once per
// frame; everything timed reads it (tests step it by hand). Game time follows the time scale and
// stands still at scale 0; real time does not.
class GameClock {
public:
    // Moves both clocks by one frame of realSeconds; game time moves by realSeconds * timeScale.
    void Advance(double realSeconds) {
        realDelta = realSeconds;
        gameDelta = realSeconds * timeScale;
        realNow += realDelta;
        gameNow += gameDelta;
    }

    double Now() const { return gameNow; }
    double DeltaTime() const { return gameDelta; }
    double RealNow() const { return realNow; }
    double RealDeltaTime() const { return realDelta; }

    double TimeScale() const { return timeScale; }
    void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }

private:
    double gameNow = 0;
    double gameDelta = 0;
    double realNow = 0;
    double realDelta = 0;
    double timeScale = 1;
};

} // namespace tavik
