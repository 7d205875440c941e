/*
 * Builds the scrolling world map from the parsed layout and keeps decorations and clouds as live
 * nodes only near the screen. create takes over the layout object's place, makes the level buttons
 * and the pools, wraps the map in a scroll view and registers its events. Each scroll goes through
 * tableViewMove to showBgByOffset, which takes nodes from the pools or returns them as their
 * holders cross the window. Level state flows from DataHelper through updateLevelButton into the
 * holders and their buttons.
 */
#include "script/meta/Map.h"

#include "engine/DeviceScreen.h"
#include "engine/EventCenter.h"
#include "engine/ScriptError.h"
#include "engine/UiLayoutParser.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/Director.h"
#include "script/meta/LevelButton.h"
#include "script/meta/MapAnimation.h"
#include "script/meta/MapCloud.h"
#include "script/meta/MapSocial.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ShieldLayer.h"

#include <algorithm>

namespace {

std::shared_ptr<Map>& single()
{
    static auto* map = new std::shared_ptr<Map>;
    return *map;
}

platform::NodePtr layoutObject(const std::string& name)
{
    platform::NodePtr node = ObjectCreator::instance().getObjectByName(name);
    if (!node)
        throw ScriptError("map layout has no object \"" + name + "\"");
    return node;
}

void takeOver(platform::Node& map, const platform::Node& layout)
{
    map.setName(layout.getName());
    map.setTag(layout.getTag());
    map.setContentSize(layout.getContentSize());
    map.setAnchorPoint(layout.getAnchorPoint());
    map.setIgnoreAnchorPointForPosition(layout.isIgnoreAnchorPointForPosition());
    map.setPosition(layout.getPosition());
    map.setScale(layout.getScaleX(), layout.getScaleY());
    map.setVisible(layout.isVisible());
}

}  // namespace

// ---- Geometry ----

double Map::screenWidth()
{
    return DeviceScreen::width.value_or(platform::Director::instance().getWinSize().width);
}

double Map::screenHeight()
{
    return DeviceScreen::height.value_or(platform::Director::instance().getWinSize().height);
}

double Map::widthFactor()
{
    // A MinScale that is not above 0 counts as 1, which keeps the divisor from becoming 0. With a
    // MinScale of 0.5 and a screen exactly DESIGN_WIDTH wide the factor is 2.
    const double scale = UiLayoutParser::MinScale > 0 ? UiLayoutParser::MinScale : 1;
    return screenWidth() / (DESIGN_WIDTH * scale);
}

// Of the two ways to measure the map, the map uses one everywhere: the height of "Map" as laid
// out (with its own vertical scale) stretched by the width factor.
double Map::layoutMapHeight(const platform::Node& layout)
{
    return layout.getContentSize().height * layout.getScaleY() * widthFactor();
}

std::vector<platform::SpritePtr> Map::readBackgrounds()
{
    const float s = static_cast<float>(widthFactor());
    platform::NodePtr elements = layoutObject("mapElementNode");
    // The scale is multiplied in place and the pictures are resized below, so a second call on the
    // same layout would stretch them again.
    elements->setScale(elements->getScaleX() * s, elements->getScaleY() * s);
    const int count = GameConfig::instance().getInt("BGCount");
    const double overlap = GameConfig::instance().getNumber("MapPicOverlap") * UiLayoutParser::MinScale;
    std::vector<platform::SpritePtr> pictures;
    for (int i = 1; i <= count; ++i) {
        const std::string name = "bg_" + std::to_string(i);
        auto picture = std::dynamic_pointer_cast<platform::Sprite>(layoutObject(name));
        if (!picture)
            throw ScriptError("map layout object \"" + name + "\" is not a picture");
        picture->removeFromParent(false);
        const platform::Size shown = Common::getSpriteSize(*picture);
        Common::setSpriteSize(*picture, shown.width * s, shown.height * s);
        if (pictures.empty()) {
            picture->setPositionY(0);
        } else {
            platform::Sprite& previous = *pictures.back();
            // Measured before the previous picture is stretched, so the overlap does not shift the
            // next one: three heights of 100 with an overlap of 2 give positions 0, 100 and 200
            // and final heights 102, 102 and 100.
            const platform::Size below = Common::getSpriteSize(previous);
            picture->setPositionY(static_cast<float>(previous.getPositionY() + below.height));
            // Every picture but the top one reaches a little under the next.
            Common::setSpriteSize(previous, below.width, below.height + overlap);
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// ---- Creation ----

std::shared_ptr<Map> Map::create(std::vector<platform::SpritePtr> bgContainer,
                                 std::vector<DecorationHolder> animationContainer,
                                 std::vector<CloudHolder> cloudHolders)
{
    const platform::NodePtr layout = layoutObject("Map");
    auto map = std::make_shared<Map>();
    map->setNodeEventEnabled(true);
    // Parent and draw order are read now because takeOverLayout detaches the layout object; the
    // scroll view takes that place later.
    platform::Node* parent = layout->getParent();
    const int zorder = layout->getLocalZOrder();
    map->takeOverLayout(layout);
    // From here Map::instance() finds the new map, while its pools, scroll view and cloud lock are
    // still unset.
    single() = map;
    LevelButton::getSelfIconOffset();
    map->makeLevelButtons();
    map->bgContainer = std::move(bgContainer);
    map->animationContainer = std::move(animationContainer);
    map->cloudHolders = std::move(cloudHolders);
    map->animationPool = ObjectPool<MapAnimation>::create(ANIMATION_POOL_SIZE, [] { return MapAnimation::create(true); });
    map->cloudPool = ObjectPool<MapCloud>::create(CLOUD_POOL_SIZE, [] { return MapCloud::create(); });
    // takeOverLayout has copied the layout's size and scale, so the map itself can be measured.
    // makeScrollView needs both this height and bgContainer.
    map->mapHeight = layoutMapHeight(*map);
    layoutObject("bgNode")->setContentSize({static_cast<float>(screenWidth()), static_cast<float>(map->mapHeight)});
    if (!parent)
        throw ScriptError("map layout object \"Map\" has no parent");
    map->makeScrollView(parent->shared_from_this(), zorder);
    map->isNeedOpenCloud = false;
    ShieldLayer::init();
    map->cloudLock = std::make_unique<CloudLock>(map);
    // Comes after cloudLock is made, because the unlock handler uses it.
    map->registerEvents();
    return map;
}

std::shared_ptr<Map> Map::instance() { return single(); }

// The map layer takes the layout object's place, geometry, children and name.
void Map::takeOverLayout(const platform::NodePtr& layout)
{
    takeOver(*this, *layout);
    // A copy, so that moving the children to the map cannot disturb the list being walked.
    const auto children = layout->getChildren();
    for (const platform::NodePtr& child : children)
        addChild(child, child->getLocalZOrder());
    layout->removeFromParent(false);
    NamedObjects::instance().registerName(layout->getName(), shared_from_this());
}

void Map::makeLevelButtons()
{
    const double s = widthFactor();
    const int total = GameConfig::instance().getInt("TotalLevelCount");
    // The layout's markers are found first: a tuning that names more levels than the map has
    // stops at the first missing one, before a holder is made for each.
    std::vector<platform::NodePtr> markers;
    for (int n = 1; n <= total; ++n)
        markers.push_back(layoutObject("level_" + std::to_string(n)));
    // Sized once, before the buttons are made: holder() hands out pointers into this vector, and a
    // later resize could leave them dangling.
    holderContainer.resize(markers.size());
    for (int n = 1; n <= total; ++n) {
        const platform::NodePtr& marker = markers[static_cast<std::size_t>(n - 1)];
        LevelHolder& holder = holderContainer[static_cast<std::size_t>(n - 1)];
        holder.level = n;
        // Position and size are kept stretched by the width factor. At a factor of 2, a marker at
        // x 100 and 40 wide gives oriX 200 and w 80, so its button goes to x 240.
        holder.oriX = marker->getPositionX() * s;
        holder.oriY = marker->getPositionY() * s;
        holder.w = marker->getContentSize().width * s;
        holder.h = marker->getContentSize().height * s;
        marker->removeFromParent(true);
        holder.button = LevelButton::create(shared_from_this(), BUTTON_NAME + std::to_string(n));
        holder.button->resetButton(shared_from_this(), static_cast<float>(holder.oriX + holder.w / 2),
                                   static_cast<float>(holder.oriY + holder.h / 2), n);
    }
}

void Map::makeScrollView(const platform::NodePtr& parent, int zorder)
{
    const platform::Size view{static_cast<float>(screenWidth()), static_cast<float>(screenHeight())};
    tableView = platform::ScrollView::create(view, shared_from_this());
    for (const platform::SpritePtr& picture : bgContainer)
        addChild(picture, picture->getLocalZOrder());
    tableView->setContentSize({view.width, static_cast<float>(mapHeight)});
    tableView->setDirection(platform::ScrollView::Direction::Vertical);
    parent->addChild(tableView, zorder);
    // A weak pointer, because the map owns the scroll view: a strong one in the callback would
    // keep both alive.
    tableView->setScrollCallback([weak = std::weak_ptr<Map>(std::static_pointer_cast<Map>(shared_from_this()))] {
        if (auto map = weak.lock())
            map->tableViewMove();
    });
}

void Map::registerEvents()
{
    EventCenter& events = EventCenter::instance();
    events.registerListener(EVENT_PLAY_UNLOCK, this, EVENT_PLAY_UNLOCK,
                            [this](const EventCenter::Args&) { cloudLock->playUnlockAnimatoin(); });
    events.registerListener(EVENT_SET_MAP_CLOUD, this, EVENT_SET_MAP_CLOUD, [this](const EventCenter::Args& args) {
        // any_cast needs the exact type, so a sender must pass a double; an int would throw
        // std::bad_any_cast. No argument means 0.
        setMapCloud(args.empty() ? 0 : std::any_cast<double>(args[0]));
    });
    events.registerListener(EVENT_MOVE_SELF_ICON, this, EVENT_MOVE_SELF_ICON, [this](const EventCenter::Args& args) {
        // Senders must give five arguments in this order and of exactly these types; at() throws
        // when one is absent.
        moveSelfIcon(std::any_cast<int>(args.at(0)), std::any_cast<double>(args.at(1)), std::any_cast<double>(args.at(2)),
                     std::any_cast<LevelHolder*>(args.at(3)), std::any_cast<LevelHolder*>(args.at(4)));
    });
    events.registerListener(EVENT_SHOW_PLAY_DIALOG, this, EVENT_SHOW_PLAY_DIALOG,
                            [](const EventCenter::Args&) { showPlayDialog(); });
}

Map::~Map()
{
    EventCenter& events = EventCenter::instance();
    // The handlers capture a bare this, so they must be gone before the map is.
    for (const char* name : {EVENT_PLAY_UNLOCK, EVENT_SET_MAP_CLOUD, EVENT_MOVE_SELF_ICON, EVENT_SHOW_PLAY_DIALOG})
        events.unregisterListener(name, this, name);
}

// The scroll view holds the map as its content and the map holds the scroll view: let go of both.
void Map::resetInstance()
{
    if (single() && single()->tableView) {
        single()->tableView->removeFromParent(true);
        single()->tableView.reset();
    }
    single().reset();
}

// ---- Scrolling and the window near the screen ----

double Map::currentOffsetY() const { return -tableView->getContentOffset().y; }

void Map::tableViewMove()
{
    const platform::Vec2 offset = tableView->getContentOffset();
    // The offset runs from 0 at the bottom of the map to low at its top: a screen of 1000 and a
    // map of 5000 give -4000. Past either end the view is put back to END_MARGIN inside it.
    const double low = screenHeight() - mapHeight;
    if (offset.y > 0)
        tableView->setContentOffset({offset.x, static_cast<float>(-END_MARGIN)});
    else if (offset.y < low)
        tableView->setContentOffset({offset.x, static_cast<float>(low + END_MARGIN)});
    showBgByOffset(currentOffsetY());
}

void Map::setButtonToMiddleByHolder(const LevelHolder* holder)
{
    if (!holder)
        return;
    const double half = screenHeight() / 2;
    // The window takes the positive offset and the scroll view the negative one: on a screen 1000
    // high, a level at 2500 gives 2000 here and -2000 below.
    showBgByOffset(holder->oriY - half);
    tableView->setContentOffset({0, static_cast<float>(half - holder->oriY)});
}

// An item counts as near when its bottom or its top edge lies within the window, limits included.
// bottom is measured on the map; subtracting offsetY turns it into a height on the screen.
bool Map::isInWindow(double bottom, double height, double offsetY)
{
    const double h = screenHeight();
    const double low = WINDOW_LOW * h, high = WINDOW_HIGH * h;
    const double onScreen = bottom - offsetY;
    const auto inside = [low, high](double y) { return y >= low && y <= high; };
    return inside(onScreen) || inside(onScreen + height);
}

void Map::showBgByOffset(double offsetY)
{
    for (DecorationHolder& holder : animationContainer)
        setMapAnimationVisible(holder, offsetY);
    for (CloudHolder& holder : cloudHolders)
        setCloudVisible(holder, offsetY);
}

void Map::setMapAnimationVisible(DecorationHolder& holder, double offsetY)
{
    const bool inWindow = isInWindow(holder.oriY, holder.h, offsetY);
    // A set holder.animation means the node is already on the map, so repeated calls for the same
    // offset change nothing.
    if (inWindow && !holder.animation) {
        std::shared_ptr<MapAnimation> node = animationPool->get();
        node->setAnimation(holder, holder.isAutoRun, holder.isAutoRun);
        node->setVisible(true);
        addChild(node, holder.zorder);
        node->setPosition(static_cast<float>(holder.oriX), static_cast<float>(holder.oriY));
        holder.animation = std::move(node);
    } else if (!inWindow && holder.animation) {
        holder.animation->setVisible(false);
        holder.animation->removeFromParent(true);
        animationPool->put(holder.animation);
        // Without this the holder would keep pointing at a node the pool may lend to another
        // holder, and would not take a new one on its return to the window.
        holder.animation.reset();
    }
}

void Map::setCloudVisible(CloudHolder& holder, double offsetY)
{
    const bool inWindow = isInWindow(holder.oriY, holder.h, offsetY);
    if (inWindow && !holder.cloud) {
        std::shared_ptr<MapCloud> tile = cloudPool->get();
        // Returning a tile below leaves its opacity as it was, so it is set at every take.
        tile->setOpacity(255);
        tile->setVisible(true);
        addChild(tile, tile->getLocalZOrder());
        tile->setPosition(static_cast<float>(holder.oriX), static_cast<float>(holder.oriY));
        holder.cloud = std::move(tile);
    } else if (!inWindow && holder.cloud) {
        holder.cloud->setVisible(false);
        holder.cloud->removeFromParent(true);
        cloudPool->put(holder.cloud);
        holder.cloud.reset();
    }
}

// ---- Level buttons ----

LevelHolder* Map::holder(int level)
{
    // Levels count from 1 and the vector from 0; a number outside the map gives null, which
    // callers must check.
    if (level < 1 || level > static_cast<int>(holderContainer.size()))
        return nullptr;
    return &holderContainer[static_cast<std::size_t>(level - 1)];
}

// While a newly opened level waits for its reveal it shows locked, and the highlight stays on
// the level just won.
void Map::updateLevelButton(int /*newLevel*/)
{
    std::optional<int> highest;
    for (LevelHolder& holder : holderContainer) {
        holder.star = DataHelper::getLevelStar(holder.level);
        // Above 0 stars a level is open in any case, at 0 only while no reveal is pending, and
        // below 0 it is locked. An unset needOpenNewLevel counts as not pending. Stars of 3, 2, 0
        // and -1 put the highlight on level 3, or on level 2 during a pending reveal.
        const bool unlocked = holder.star > 0 || (holder.star == 0 && needOpenNewLevel != true);
        if (unlocked) {
            holder.button->setStar(holder.star);
            highest = holder.level;
        }
        holder.button->setUnLock(unlocked);
    }
    hightlightlevel = highest;
    hightLightButton();
}

void Map::hightLightButton()
{
    LevelHolder* lit = hightlightlevel ? holder(*hightlightlevel) : nullptr;
    if (!lit || !lit->button)
        return;
    lit->button->hightLight();
    lit->isHasHighLight = true;
}

void Map::updateFriendsMaxLevelInfo()
{
    for (LevelHolder& holder : holderContainer)
        holder.button->updateFriendsOfThisLevel();
}

bool Map::isNeedOpenNewLevel() const
{
    // At the last level there is nothing further to open, whatever the flag says.
    if (DataHelper::getMaxLevel() == GameConfig::instance().getInt("TotalLevelCount"))
        return false;
    return needOpenNewLevel.value_or(false);
}

void Map::setOpenNextLevelState(int curLevel)
{
    // With a highest level of 12, a call for 12 sets the flag, while one for 7 leaves it as it
    // was.
    if (curLevel == DataHelper::getMaxLevel())
        needOpenNewLevel = true;
}

// ---- Entering and leaving ----

void Map::onNodeEnter()
{
    tableView->setTouchEnabled(true);
    // Refreshed before the buttons, which are told to show their friends next.
    MapSocial::instance().refresh();
    updateFriendsMaxLevelInfo();
    exeChainEvent();
}

void Map::onNodeExit()
{
    tableView->setTouchEnabled(false);
    isNeedOpenCloud = false;
}
