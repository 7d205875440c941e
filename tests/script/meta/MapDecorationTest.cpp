#include "MapSceneFixture.h"

#include "engine/ui/NamedObjects.h"
#include "engine/ui/XBatchAnimationLoader.h"

#include <cmath>

namespace {

using nlohmann::json;

class MapDecorationTest : public MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        openLevels(3);
        enterMap();
    }

    // A decoration of its own on the map, from a holder as the map would make it.
    std::shared_ptr<MapAnimation> place(const DecorationHolder& holder)
    {
        auto node = MapAnimation::create(true);
        node->setAnimation(holder, holder.isAutoRun, holder.isAutoRun);
        map().addChild(node, holder.zorder);
        node->setPosition(static_cast<float>(holder.oriX), static_cast<float>(holder.oriY));
        return node;
    }

    static DecorationHolder holderOf(const std::string& res, json fontConfig = nullptr)
    {
        DecorationHolder holder;
        holder.oriX = 200;
        holder.oriY = 300;
        holder.w = 100;
        holder.h = 120;
        holder.anchorPointX = 0.5;
        holder.zorder = 2;
        holder.res = res;
        holder.isAutoRun = true;
        holder.fontConfig = std::move(fontConfig);
        return holder;
    }

    static json bubble(std::vector<std::string> texts, double show = 3, double hide = 4)
    {
        return {{"font", texts}, {"showInterval", show}, {"hideInterval", hide}};
    }

    // Seconds since the decoration entered the map, on the simulated clock.
    void at(double seconds) { run(seconds - (platform::Director::instance().now() - entered_)); }
    void markEntered() { entered_ = platform::Director::instance().now(); }

    double entered_ = 0;
};

// "showtime" and "delaytime" make the animation play floor(showtime / run time) + 1 runs back to
// back, rest "delaytime" seconds on its first frame, and start again.
TEST_F(MapDecorationTest, ShowAndDelayTimesMakeACycleOfRunsAndARest)
{
    DecorationHolder holder = holderOf("map_windmill");
    holder.showTime = 2;
    holder.delayTime = 3;
    const auto info = XBatchAnimationLoader::instance().getAnimationInfoByName("map_windmill");
    ASSERT_TRUE(info);
    const double runTime = info->framecount / info->fps;
    const int runs = static_cast<int>(std::floor(2 / runTime)) + 1;
    auto node = place(holder);
    markEntered();
    const double playing = runs * runTime;
    const int midFrame = info->framecount / 2;
    at(runTime / 2 + 0.01);
    EXPECT_EQ(node->animation()->getCurrentFrameIndex(), midFrame);
    at(playing + 1.5);
    EXPECT_EQ(node->animation()->getCurrentFrameIndex(), 0) << "resting";
    at(playing + 3 + runTime / 2 + 0.01);
    EXPECT_EQ(node->animation()->getCurrentFrameIndex(), midFrame) << "playing again";
}

// The bubble shows its texts in turn, each "showInterval" seconds, hidden "hideInterval"
// seconds between two; after the last comes the first. One text shows again after each spell.
TEST_F(MapDecorationTest, BubbleCyclesItsTextsWithShowAndHideSpells)
{
    const struct {
        std::vector<std::string> texts;
        std::vector<std::pair<double, std::string>> shown;  // seconds after entry, text on show
    } cases[] = {
        {{"one", "two", "three"}, {{1, "one"}, {8, "two"}, {15, "three"}, {22, "one"}}},
        {{"alone"}, {{1, "alone"}, {8, "alone"}, {15, "alone"}}},
    };
    for (const auto& c : cases) {
        auto node = place(holderOf("map_flag", bubble(c.texts)));
        markEntered();
        for (const auto& [seconds, text] : c.shown) {
            at(seconds);
            EXPECT_EQ(node->bubbleText(), text) << seconds;
            EXPECT_NEAR(node->bubble()->getScaleX(), 1, 1e-3) << seconds;
            at(seconds + 4);  // 0.25 s of growth, then three shown; then four hidden
            EXPECT_NEAR(node->bubble()->getScaleX(), 0, 1e-3) << seconds + 4;
        }
        node->removeFromParent(true);
    }
}

// A decoration scrolled out of the band and back gets a node again and starts over: its bubble
// shows the first text.
TEST_F(MapDecorationTest, ScrolledAwayAndBackStartsOverAtTheFirstText)
{
    DecorationHolder* flag = nullptr;
    for (DecorationHolder& holder : map().animationContainer) {
        if (holder.animation && !holder.fontConfig.is_null() && holder.fontConfig["font"].size() > 1)
            flag = &holder;
    }
    ASSERT_NE(flag, nullptr);
    markEntered();
    at(8.5);
    ASSERT_NE(flag->animation->bubbleText(), flag->fontConfig["font"][0].get<std::string>());
    map().showBgByOffset(flag->oriY + 10 * Map::screenHeight());
    EXPECT_EQ(flag->animation, nullptr);
    map().showBgByOffset(flag->oriY - Map::screenHeight() / 2);
    ASSERT_NE(flag->animation, nullptr);
    run(0.1);
    EXPECT_EQ(flag->animation->bubbleText(), flag->fontConfig["font"][0].get<std::string>());
    EXPECT_TRUE(flag->animation->bubble()->isVisible());
}

// A touch decoration with an action plays it again from a clean state at every touch end, also
// when the touch ends outside it.
TEST_F(MapDecorationTest, TouchReplaysTheActionFromACleanState)
{
    DecorationHolder holder = holderOf("map_bird");
    holder.isTouch = true;
    holder.action = "mapDecorationSway";
    auto node = place(holder);
    run(0.5);
    EXPECT_TRUE(node->isTouchRegistered());
    EXPECT_EQ(node->animation()->getRotation(), 0) << "a touch decoration waits for a touch";
    const platform::Vec2 inside = node->convertToWorldSpace({50, 60});
    const auto touch = [&] {
        touches().touchBegan(inside);
        run(1.0 / 60);
        touches().touchEnded(inside + platform::Vec2{300, 300});
    };
    touch();
    run(0.5);
    ASSERT_NE(node->animation()->getRotation(), 0);
    node->animation()->setFlippedX(true);
    touch();
    EXPECT_FALSE(node->animation()->isFlippedX());
    EXPECT_EQ(node->animation()->getRotation(), 0);
    run(0.3);
    EXPECT_NE(node->animation()->getRotation(), 0) << "the action plays again";
    node->removeFromParent(true);
    EXPECT_FALSE(node->isTouchRegistered());
}

// The decoration list may come from a content package: entries without a marker or an animation
// are left out, bubble texts are only texts and at most MAX_BUBBLE_TEXTS, intervals at least
// MIN_BUBBLE_INTERVAL, and an entry whose bubble has no texts shows none.
TEST_F(MapDecorationTest, ReadingTheListKeepsOnlyWhatCanBeShown)
{
    std::vector<platform::NodePtr> markers;
    for (const char* name : {"probeMarker_1", "probeMarker_2", "probeMarker_3"}) {
        markers.push_back(platform::Node::create());
        markers.back()->setContentSize({40, 50});
        map().addChild(markers.back());
        NamedObjects::instance().registerName(name, markers.back());
    }
    json many = json::array();
    for (int i = 0; i < 40; ++i)
        many.push_back("text " + std::to_string(i));
    many.push_back(7);
    const json config = json::array({
        {{"name", "probeMarker_1"}, {"res", "map_flag"}, {"fontConfig", {{"font", many}, {"showInterval", 0}}}},
        {{"name", "noSuchMarker"}, {"res", "map_flag"}},
        {{"name", "probeMarker_2"}},
        {{"name", "probeMarker_2"}, {"res", "no_such_animation"}},
        {{"name", "probeMarker_3"}, {"res", "map_bird"}, {"isTouch", "yes"}, {"fontConfig", {{"showInterval", 1}}},
         {"showtime", -5}},
        "not an object",
    });
    const std::vector<DecorationHolder> holders = MapAnimation::readHolders(config, Map::widthFactor());
    ASSERT_EQ(holders.size(), 2u);
    EXPECT_EQ(holders[0].fontConfig["font"].size(), MapAnimation::MAX_BUBBLE_TEXTS);
    EXPECT_EQ(holders[0].fontConfig["showInterval"].get<double>(), MapAnimation::MIN_BUBBLE_INTERVAL);
    EXPECT_FALSE(holders[1].isTouch);
    EXPECT_TRUE(holders[1].fontConfig.is_null());
    EXPECT_EQ(holders[1].showTime, 0);
    EXPECT_EQ(markers[0]->getParent(), nullptr) << "a marker leaves the layout";
    auto node = place(holders[1]);
    run(0.1);
    EXPECT_FALSE(node->bubble()->isVisible());
}

}  // namespace
