/*
 * Builds a button from an icon and an optional label and turns touches into delayed callbacks.
 * Entering the scene registers a touch listener that feeds press, move, release and cancel into
 * the button; leaving removes it. A record shared by all buttons holds the current press, so
 * static calls can look it up or finish it from outside. Objects must come from create, because
 * later steps rely on the icon being there and registration needs a shared owner.
 */
#include "engine/ui/Button.h"

#include <climits>
#include <random>
#include <stdexcept>

#include "engine/CommonTime.h"
#include "engine/EventCenter.h"
#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NamedObjects.h"
#include "platform/core/Director.h"

namespace {

// One press at a time: the button being pressed and where the press began.
struct TouchingRecord {
    // Weak, so a button destroyed in mid-press is not kept alive by the record and simply reads as
    // no press.
    std::weak_ptr<Button> button;
    float x = 0;
    float y = 0;
};

TouchingRecord& touching()
{
    static TouchingRecord record;
    return record;
}

std::string freshUuid()
{
    // Seeded once per process; later calls continue the same sequence.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> hex(0, 15);
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : uuid) {
        if (c == 'x' || c == 'y') {
            int value = hex(generator);
            // Keeps the two low bits and sets the 8, so this digit is 8, 9, a or b: 14 becomes 2 |
            // 8 = 10, written 'a'. The fixed 4 and the dashes stay as they are.
            if (c == 'y')
                value = (value & 0x3) | 0x8;
            c = "0123456789abcdef"[value];
        }
    }
    return uuid;
}

// A label even when the font cannot be read, so the button still works.
platform::LabelBMFontPtr bitmapLabel(const std::string& text, const std::string& font)
{
    if (platform::LabelBMFontPtr label = platform::LabelBMFont::create(text, font))
        return label;
    XLog::warn("Button: no bitmap font", font);
    platform::LabelBMFontPtr label = platform::LabelBMFont::create();
    label->setString(text);
    return label;
}

// Negated so that a higher draw key gives a lower priority number: key 213000000 becomes
// -213000000. Keys beyond INT_MAX would not fit an int and share INT_MIN, the front-most value.
int priorityFromKey(std::int64_t key) { return key > INT_MAX ? INT_MIN : static_cast<int>(-key); }

}  // namespace

ButtonPtr Button::create(const std::optional<std::string>& text, const std::string& icon,
                         const std::optional<std::string>& font, bool scale, platform::SpriteFramePtr spriteframe,
                         const std::optional<std::string>& buttonname)
{
    auto button = std::make_shared<Button>();
    LayoutMarks& marks = LayoutMarks::of(*button);
    marks.type = "XButton";
    marks.name = buttonname;
    if (text) {
        button->text_ = text;
        button->font_ = font.value_or(DEFAULT_FONT);
        button->label_ = bitmapLabel(*text, *button->font_);
    } else if (font) {
        // A font without a text makes no label yet, but lets setLabelText create one later.
        button->font_ = font;
    }
    button->icon_ = spriteframe ? platform::Sprite::createWithSpriteFrame(spriteframe)
                                : platform::Sprite::createWithSpriteFrameName(icon);
    // Must come before init, which uses the icon without a check.
    if (!button->icon_)
        throw std::runtime_error("button icon frame not found: " + icon);
    button->init(scale);
    button->setNodeEventEnabled(true);
    return button;
}

void Button::init(bool scale)
{
    scale_ = scale;
    addChild(icon_);
    if (label_)
        addChild(label_);
    // With the anchor in the middle, the press shrink closes in on the centre instead of a corner.
    setAnchorPoint({0.5f, 0.5f});
    icon_->setAnchorPoint({0.5f, 0.5f});
    // The icon's size becomes the touch area, since the hit test uses the button's content size.
    setContentSize(icon_->getContentSize());
    isPressed_ = false;
    priority_ = DEFAULT_PRIORITY;
    isSwallow_ = true;
    centreParts();
}

ButtonPtr Button::clone(const Button& srcButton, const std::optional<std::string>& name)
{
    ButtonPtr copy = create(srcButton.text_, "", srcButton.font_, srcButton.scale_, srcButton.icon_->getSpriteFrame(),
                            name);
    const platform::Size& size = srcButton.getContentSize();
    // The content size is already multiplied by the layout scale and setSize multiplies again, so
    // it is divided out first: at scale 0.5, a width of 100 goes in as 200 and comes out as 100.
    copy->setSize(size.width / UiLayoutParser::MinScale, size.height / UiLayoutParser::MinScale);
    copy->setPosition(srcButton.getPosition());
    const std::string registered = name.value_or(freshUuid());
    // Replaces the mark made by create, which is empty when no name was given; the mark and the
    // pool then agree on the name.
    LayoutMarks::of(*copy).name = registered;
    NamedObjects::instance().registerName(registered, copy);
    return copy;
}

std::vector<platform::NodePtr> Button::getChildrenWithoutCompment() const
{
    std::vector<platform::NodePtr> children;
    for (const platform::NodePtr& child : getChildren()) {
        if (child != icon_ && child != label_)
            children.push_back(child);
    }
    return children;
}

void Button::setFont(const std::string& font)
{
    font_ = font;
    if (label_)
        label_->setFntFile(font);
}

void Button::setLabelText(const std::string& text)
{
    // Without a font no label can be built, so the text is dropped.
    if (!font_)
        return;
    if (!label_) {
        label_ = bitmapLabel(text, *font_);
        addChild(label_);
    } else {
        label_->setString(text);
    }
    // A new text changes the label's extent, so its place is worked out again.
    centreParts();
}

void Button::setLabelColor(const platform::Color3B& color)
{
    if (label_)
        label_->setColor(color);
}

void Button::setIconColor(const platform::Color3B& color) { icon_->setColor(color); }

void Button::setSize(double width, double height)
{
    const double shownWidth = width * UiLayoutParser::MinScale;
    const double shownHeight = height * UiLayoutParser::MinScale;
    // The icon reaches the size by scaling, while the button itself takes it as content size and
    // keeps its own scale free for the press effect.
    Common::setSpriteSize(*icon_, shownWidth, shownHeight);
    setContentSize({static_cast<float>(shownWidth), static_cast<float>(shownHeight)});
    centreParts();
}

void Button::centreParts()
{
    Common::alignCenterWithNode(*icon_, *this);
    if (label_) {
        label_->setAnchorPoint({0.5f, 0.5f});
        Common::alignCenterWithNode(*label_, *this);
    }
}

void Button::setClickdownCallback(Callback cb, std::any args)
{
    clickDown_ = std::move(cb);
    clickDownArgs_ = std::move(args);
}

void Button::setClickmoveCallback(Callback cb, std::any args)
{
    move_ = std::move(cb);
    moveArgs_ = std::move(args);
}

void Button::setClickupCallback(Callback cb, std::any args)
{
    clickUp_ = std::move(cb);
    clickUpArgs_ = std::move(args);
}

void Button::registSubEnterAndExit(std::function<void()> enterCallback, std::function<void()> exitCallback)
{
    enterCallback_ = std::move(enterCallback);
    exitCallback_ = std::move(exitCallback);
}

// Applies settings to a live handler. Without a priority the current one is kept, even if it was
// derived from the draw order earlier.
void Button::changeTouchAttribute(bool isSwallow, std::optional<int> priority)
{
    if (priority)
        priority_ = *priority;
    isSwallow_ = isSwallow;
    touchEnabled_ = false;
    // registerTouch does nothing while a listener exists, so the old one has to go first for the
    // new values to count.
    unregisterTouch();
    registerTouch();
    touchEnabled_ = true;
}

std::optional<int> Button::getRegisteredPriority() const
{
    return listener_ ? std::optional(listener_->priority) : std::nullopt;
}

void Button::registerTouch()
{
    if (listener_)
        return;
    // DEFAULT_PRIORITY marks "not fixed". The key depends on all ancestors, so it is read here,
    // when the button has its place in the tree.
    if (priority_ == DEFAULT_PRIORITY)
        priority_ = priorityFromKey(Common::getInherientZorder(*this));
    XLog::debug("Button register touch:", NamedObjects::instance().getNameByObject(*this).value_or("nil"),
                priority_);
    listener_ = std::make_shared<platform::TouchListener>();
    listener_->priority = priority_;
    listener_->swallow = isSwallow_;
    // The button owns the listener, so a strong capture would form a cycle and neither would be
    // freed.
    std::weak_ptr<Button> self = std::static_pointer_cast<Button>(shared_from_this());
    listener_->onBegan = [self](const platform::Touch& touch) {
        auto button = self.lock();
        return button && button->onPress(touch.location.x, touch.location.y);
    };
    listener_->onMoved = [self](const platform::Touch& touch) {
        if (auto button = self.lock())
            button->onMove(touch.location.x, touch.location.y);
    };
    listener_->onEnded = [self](const platform::Touch& touch) {
        if (auto button = self.lock())
            button->onRelease(touch.location.x, touch.location.y);
    };
    listener_->onCancelled = [self](const platform::Touch&) {
        if (auto button = self.lock())
            button->onCancelledTouch();
    };
    platform::Director::instance().getTouchDispatcher().addListener(listener_);
}

void Button::unregisterTouch()
{
    if (!listener_)
        return;
    platform::Director::instance().getTouchDispatcher().removeListener(listener_);
    listener_.reset();
}

void Button::onNodeEnter()
{
    // Clears a shrink left over from a press that was cut short by leaving the scene.
    setScale(1);
    registerTouch();
    touchEnabled_ = true;
    if (enterCallback_)
        enterCallback_();
}

void Button::onNodeExit()
{
    unregisterTouch();
    // Forgets fixed and derived priorities alike, so the next entry derives one from the new place
    // in the tree.
    priority_ = DEFAULT_PRIORITY;
    touchEnabled_ = false;
    if (exitCallback_)
        exitCallback_();
}

bool Button::passesTouchTest() const
{
    return touchEnabled_ && isEnable_ && isVisible() && Common::inherientVisible(*this);
}

bool Button::onPress(float x, float y)
{
    // Returning false before anything is changed declines the touch.
    if (!passesTouchTest() || !Common::isTouch(*this, x, y))
        return false;
    pauseActions();
    canceled_ = false;
    if (scale_) {
        setScale(PRESS_SCALE);
        // The label is a child of the shrunk button, so both factors apply and it shows at 0.9 *
        // 0.9 = 0.81.
        if (label_)
            label_->setScale(PRESS_SCALE);
    }
    touching() = {std::static_pointer_cast<Button>(shared_from_this()), x, y};
    isPressed_ = true;
    later(clickDown_, clickDownArgs_, x, y);
    return true;
}

// There is no hit test here, so moves are reported after the finger has left the button too.
void Button::onMove(float x, float y)
{
    if (passesTouchTest())
        later(move_, moveArgs_, x, y);
}

void Button::onRelease(float x, float y)
{
    if (!passesTouchTest())
        return;
    resumeActions();
    touching() = {};
    // Has to precede the hit test: a 100 wide button shrunk to 0.9 covers only 5 to 95 of its
    // width, and a release 3 from the edge would miss although the press there was accepted.
    reset();
    if (!Common::isTouch(*this, x, y) || !clickUp_ || canceled_)
        return;
    later(clickUp_, clickUpArgs_, x, y);
    // The event goes out only for a named button with a click callback, and is posted here while
    // the callback still waits for its timer.
    if (std::optional<std::string> name = LayoutMarks::of(*this).name)
        EventCenter::instance().postEvent(CLICK_EVENT, 0, {*name});
}

// A touch the platform takes away ends the press without a click, so the button
// never stays shrunk and paused.
void Button::onCancelledTouch()
{
    // Skips the touch test on purpose of restoring the look even when the button was disabled or
    // hidden during the press.
    if (!isPressed_)
        return;
    resumeActions();
    // Another button may have begun a press since and taken over the record, which must then stay.
    if (touching().button.lock().get() == this)
        touching() = {};
    reset();
}

void Button::later(const Callback& cb, const std::any& args, float x, float y) const
{
    if (!cb)
        return;
    // The callback and its arguments are captured by copy, so replacing them or destroying the
    // button before the timer fires does no harm to the call.
    Common::delayExecute([cb, args, x, y] { cb(args, x, y); }, CALLBACK_DELAY);
}

// The touch itself goes on, but its release gives no click; the flag holds until the next accepted
// press.
void Button::cancel()
{
    canceled_ = true;
    reset();
}

void Button::reset()
{
    setScale(1);
    if (label_)
        label_->setScale(1);
    isPressed_ = false;
}

// Replays the release at the point where the press began. That point passed the hit test then, so
// it normally counts as a click, unless the press was cancelled or the button has moved away.
void Button::responseTouchButton()
{
    TouchingRecord record = touching();
    if (auto button = record.button.lock())
        button->onRelease(record.x, record.y);
}

ButtonPtr Button::touchingButton() { return touching().button.lock(); }
