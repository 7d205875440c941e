/*
 * Routes calls to the installed rank strip or to one that does nothing, so callers need no null
 * test.
 */
#include "script/features/RankStripHost.h"

namespace {

class NoRankStrip : public RankStripHost {
public:
    void create() override {}
    void detach() override {}
    void show(const platform::NodePtr&, int) override {}
    void moveOut() override {}
};

std::shared_ptr<RankStripHost>& installed()
{
    static std::shared_ptr<RankStripHost> strip;
    return strip;
}

} // namespace

RankStripHost& RankStripHost::instance()
{
    static NoRankStrip none;
    return installed() ? *installed() : none;
}

void RankStripHost::install(std::shared_ptr<RankStripHost> strip)
{
    // Releases this share of the former strip, so references from instance() should not outlive an
    // install.
    installed() = std::move(strip);
}
