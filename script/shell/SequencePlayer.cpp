/*
 * Wraps ActionOperator so that a standard exception from playing or stopping a named sequence does
 * not reach the caller. When playing throws, the end callback is handed to a delayed call instead.
 */
#include "script/shell/SequencePlayer.h"

#include "engine/CommonTime.h"
#include "engine/XLog.h"
#include "engine/ui/ActionOperator.h"
#include "platform/core/CallFunc.h"

#include <exception>

void SequencePlayer::play(platform::Node& node, const std::string& name, double delay, std::function<void()> onEnd)
{
    try {
        // onEnd is passed on without being moved, because the catch branch may need it again.
        platform::FiniteTimeActionPtr end = onEnd ? platform::CallFunc::create(onEnd) : nullptr;
        ActionOperator::instance().playActionByName(node, name, delay, end);
    } catch (const std::exception& error) {
        XLog::warn("sequence ", name, " not played: ", error.what());
        if (onEnd)
            Common::delayExecute(onEnd, delay);
    }
}

void SequencePlayer::stop(platform::Node& node, const std::string& name)
{
    try {
        ActionOperator::instance().stopActionByName(node, name);
    } catch (const std::exception&) {
        // Nothing of an unknown sequence runs, so nothing needs stopping.
    }
}
