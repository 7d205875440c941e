#pragma once

#include <functional>
#include <memory>

// The one token of the level being played. Every level load and every leaving of the level ends
// the run; a callback made for a run does nothing once that run has ended, even when it outlives
// the token's owner.
class LevelRun {
public:
    LevelRun() = default;
    // A copied board (a snapshot, a look-ahead) runs on its own: ending the copy's run must not
    // drop the callbacks of the board it was copied from, nor the other way round.
    LevelRun(const LevelRun&) {}
    LevelRun& operator=(const LevelRun&)
    {
        serial_ = std::make_shared<unsigned>(0);
        return *this;
    }

    void end() { ++*serial_; }

    template <class... Args>
    std::function<void(Args...)> guard(std::function<void(Args...)> callback) const
    {
        return [serial = std::weak_ptr<const unsigned>(serial_), made = *serial_,
                callback = std::move(callback)](Args... args) {
            const auto now = serial.lock();
            if (now && *now == made)
                callback(args...);
        };
    }
    std::function<void()> guard(std::function<void()> callback) const { return guard<>(std::move(callback)); }

private:
    std::shared_ptr<unsigned> serial_ = std::make_shared<unsigned>(0);
};
