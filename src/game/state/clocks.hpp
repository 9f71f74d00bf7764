#pragma once

#include "framework/stored.hpp"

/// The rules that go by the wall clock.
namespace game {

/// The day on which something was last done. Days turn at local midnight, however long they are.
class DayStamp {
public:
    explicit DayStamp(std::string key) : stored_(std::move(key), "0") {}

    bool never() const { return stored_.get() == "0"; }
    /// It is of an earlier day, or was never written. One from the future, after the clock was set back, is not due.
    bool due() const;
    void stamp() const;
    /// Stamps it when it is due, and says whether it was.
    bool renew() const;

private:
    StoredText stored_;
};

/// Energy comes back by itself while it is below its cap.
namespace EnergyClock {

inline constexpr int period = 600; ///< seconds to a point

bool full();
/// Takes one point, starting the clock if it stood still. False when there is none.
[[nodiscard]] bool spend();
/// Grants what has come due, and gives the seconds until the next point; 0 when energy is full.
int catch_up();

} // namespace EnergyClock

} // namespace game
