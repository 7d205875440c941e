/*
 * Keeps a table from command name to handler and carries out layout commands on nodes of the id
 * pool. The constructor fills the table through five add methods; changeValue then looks up the
 * handler, finds the node and runs the handler on it. ObjectCreator sets the properties and
 * positions of new nodes this way. A command with an unknown name is dropped, while a known one
 * for an unknown id throws. Many handlers also throw std::runtime_error for a value or node they
 * cannot use, but some quietly ignore it, so check the handler before relying on either.
 */
#include "engine/ui/ObjectOperator.h"

#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "platform/services/DataNumber.h"
#include "platform/services/Json.h"
#include "engine/XLog.h"
#include "engine/ui/ExplosionSetup.h"
#include "platform/render/ParticleSystem.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NamedObjects.h"
#include "platform/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/XArmature.h"
#include "engine/ui/XAtlasLabel.h"
#include "engine/ui/XDialog.h"
#include "engine/ui/XEditBox.h"
#include "engine/ui/TextWidget.h"
#include "engine/ui/XToast.h"
#include "engine/ui/XMaskProgressBar.h"
#include "engine/ui/LineNode.h"
#include "platform/core/Scene.h"
#include "platform/render/LabelBMFont.h"
#include "platform/render/RepeatSprite.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

using nlohmann::json;
using platform::Node;

namespace {

// Has no fallback, unlike the function of the same name in ObjectCreator: null or text throws.
// Handlers that read members out of an object rely on that, since they pass null for a missing
// member.
double numberOf(const json& value)
{
    if (!value.is_number())
        throw std::runtime_error("layout command needs a number, got " + platform::describeJson(value));
    return value.get<double>();
}

// Whole numbers of layout commands (opacities, z-orders, directions) held in their own types.
template <typename T>
T numberAs(const json& value)
{
    return platform::clampNumber<T>(numberOf(value));
}

// A boolean counts as itself, null as false and anything else as true, so the number 0 and an
// empty text both read as true.
bool boolOf(const json& value) { return value.is_boolean() ? value.get<bool>() : !value.is_null(); }

// Alignment is measured against another node, so a partner that is not registered throws before
// the node is moved. In a layout the partner must therefore be created before the node that refers
// to it is placed.
platform::NodePtr otherNode(const json& id)
{
    platform::NodePtr other = NamedObjects::instance().getObjectById(id);
    if (!other)
        throw std::runtime_error("alignment partner not in the id pool: " + platform::describeJson(id));
    return other;
}

using Align = void (*)(Node&, const Node&, double);

// For an atlas label the result is a node that the label holds, so callers use the reference at
// once and do not keep it.
Node& shownNode(Node& node)
{
    auto* atlas = dynamic_cast<XAtlasLabel*>(&node);
    return atlas ? static_cast<Node&>(*atlas->getAtlasLabel()) : node;
}

// Every position command records the home position on its axis afterwards.
void recordX(Node& node) { LayoutMarks::of(node).posX = node.getPositionX(); }
void recordY(Node& node) { LayoutMarks::of(node).posY = node.getPositionY(); }

// Gaps are written in design units: 20 at a MinScale of 0.5 gives 10. A value that is not a
// number, such as the null sent for an absent member, means no gap.
double gapOf(const LayoutCommand& command)
{
    return command.value.is_number() ? command.value.get<double>() * UiLayoutParser::MinScale : 0;
}

}  // namespace

ObjectOperator& ObjectOperator::instance()
{
    static ObjectOperator single;
    return single;
}

// The add methods write into one table with operator[], so a name registered twice would keep the
// later handler.
ObjectOperator::ObjectOperator()
{
    addPlacementCommands();
    addLookCommands();
    addTextCommands();
    addWidgetCommands();
    addMediaCommands();
}

// Reads red, green and blue from the lowest 24 bits: 16744448 is 0xFF8000 and gives 255, 128, 0.
// Higher bits are dropped. Passing through a signed 64-bit number lets negative colours work: -1
// becomes 0xFFFFFFFF, which is white.
platform::Color3B ObjectOperator::colorOf(const json& value)
{
    const auto bits = static_cast<std::uint32_t>(numberAs<std::int64_t>(value));
    return {static_cast<std::uint8_t>((bits >> 16) & 255), static_cast<std::uint8_t>((bits >> 8) & 255),
            static_cast<std::uint8_t>(bits & 255)};
}

// Goes through instance(), so the first question builds the table if nothing has done so yet.
bool ObjectOperator::isCommand(const std::string& name) { return instance().handlers_.count(name) > 0; }

void ObjectOperator::changeValue(const LayoutCommand& command)
{
    auto handler = handlers_.find(command.name);
    // An unknown name returns before the id is looked at, so it does not throw even when the node
    // is missing too.
    if (handler == handlers_.end())
        return;
    // The local shared pointer keeps the node alive while its handler runs, even if the handler
    // takes it off its parent.
    platform::NodePtr node = NamedObjects::instance().getObjectById(command.id);
    if (!node)
        throw std::runtime_error("layout command " + command.name + " for an id not in the pool: " + platform::describeJson(command.id));
    handler->second(*node, command);
}

void ObjectOperator::changeParent(const json& id, const json& parentid)
{
    // These shared pointers keep the node alive between leaving the old parent and joining the new
    // one. Both lookups are checked before anything moves, so a bad id leaves the tree as it was.
    platform::NodePtr node = NamedObjects::instance().getObjectById(id);
    platform::NodePtr parent = NamedObjects::instance().getObjectById(parentid);
    if (!node || !parent)
        throw std::runtime_error("changeParent needs two nodes of the id pool");
    node->removeFromParent(false);
    parent->addChild(node);
}

// A host function, when one is set, decides where dialogs are shown; otherwise it is the running
// scene. The visible handler allows for a null answer and then shows nothing.
platform::NodePtr ObjectOperator::dialogHost() const
{
    if (dialogHost_)
        return dialogHost_();
    return platform::Director::instance().getRunningScene();
}

void ObjectOperator::addPlacementCommands()
{
    handlers_["posx"] = [](Node& node, const LayoutCommand& c) {
        // Design units become screen units through MinScale: 100 at a MinScale of 0.5 lands at 50.
        // A value that is not a number throws before the node moves.
        node.setPositionX(static_cast<float>(numberOf(c.value) * UiLayoutParser::MinScale));
        recordX(node);
    };
    handlers_["posy"] = [](Node& node, const LayoutCommand& c) {
        node.setPositionY(static_cast<float>(numberOf(c.value) * UiLayoutParser::MinScale));
        recordY(node);
    };
    const std::pair<const char*, Align> horizontal[] = {{"AlignLeftWithNode", Common::alignLeftWithNode},
                                                        {"AlignRightWithNode", Common::alignRightWithNode},
                                                        {"LeftWithNode", Common::LeftWithNode},
                                                        {"RightWithNode", Common::RightWithNode}};
    for (const auto& entry : horizontal) {
        // The alignment function is copied into the lambda, because the local table is gone by the
        // time the handler runs. Horizontal commands take their partner from PosXOtherId, the
        // vertical ones below from PosYOtherId.
        handlers_[entry.first] = [align = entry.second](Node& node, const LayoutCommand& c) {
            align(node, *otherNode(c.PosXOtherId), gapOf(c));
            recordX(node);
        };
    }
    const std::pair<const char*, Align> vertical[] = {{"AlignTopWithNode", Common::alignTopWithNode},
                                                      {"AlignBottomWithNode", Common::alignBottomWithNode},
                                                      {"TopWithNode", Common::topWithNode},
                                                      {"BottomWithNode", Common::bottomWithNode}};
    for (const auto& entry : vertical) {
        handlers_[entry.first] = [align = entry.second](Node& node, const LayoutCommand& c) {
            align(node, *otherNode(c.PosYOtherId), gapOf(c));
            recordY(node);
        };
    }
    // Centring takes no gap, so its functions do not fit the Align signature and are registered
    // one by one. The command's value is not read.
    handlers_["AlignCenterXWithNode"] = [](Node& node, const LayoutCommand& c) {
        Common::alignCenterXWithNode(node, *otherNode(c.PosXOtherId));
        recordX(node);
    };
    handlers_["AlignCenterYWithNode"] = [](Node& node, const LayoutCommand& c) {
        Common::alignCenterYWithNode(node, *otherNode(c.PosYOtherId));
        recordY(node);
    };
    // An atlas label's anchor and scale are those of the atlas label inside it.
    handlers_["AnchorPointX"] = [](Node& node, const LayoutCommand& c) {
        Node& target = shownNode(node);
        // An anchor is set as a pair, so the part for the other axis is read back from the same
        // target and kept.
        target.setAnchorPoint({static_cast<float>(numberOf(c.value)), target.getAnchorPoint().y});
    };
    handlers_["AnchorPointY"] = [](Node& node, const LayoutCommand& c) {
        Node& target = shownNode(node);
        target.setAnchorPoint({target.getAnchorPoint().x, static_cast<float>(numberOf(c.value))});
    };
    handlers_["angle"] = [](Node& node, const LayoutCommand& c) { node.setRotation(static_cast<float>(numberOf(c.value))); };
    handlers_["zorder"] = [](Node& node, const LayoutCommand& c) {
        const int z = numberAs<int>(c.value);
        // The mark holds the z-order beside the node's own value; copyBaseScale in NodeUtil
        // carries the mark over to copies.
        LayoutMarks::of(node).zorder = z;
        node.setLocalZOrder(z);
        // A dialog and its mask go onto their parent at this z-order when shown.
        if (auto* dialog = dynamic_cast<XDialog*>(&node))
            dialog->setDialogZOrder(z);
    };
    handlers_["name"] = [](Node& node, const LayoutCommand& c) {
        NamedObjects& named = NamedObjects::instance();
        // Renames a node that already has a registered name; a node without one, or a value that
        // is not text, is left alone. When ObjectCreator sends this during creation the name is
        // already registered, so the same name is registered anew.
        std::optional<std::string> old = named.getNameByObject(node);
        if (!old || !c.value.is_string())
            return;
        // The old name must go first: when both names are equal, the reverse order would remove
        // the entry just made.
        named.unregisterName(*old);
        named.registerName(c.value.get<std::string>(), node.shared_from_this());
    };
}

void ObjectOperator::addLookCommands()
{
    handlers_["visible"] = [this](Node& node, const LayoutCommand& c) {
        // A dialog that carries the XDialog type mark is not simply switched on or off: false
        // removes it, and true shows it on the host. Other nodes, and dialogs without that mark,
        // get a plain setVisible.
        auto* dialog = dynamic_cast<XDialog*>(&node);
        const LayoutMarks* marks = LayoutMarks::find(node);
        if (!dialog || !marks || marks->type != "XDialog") {
            node.setVisible(boolOf(c.value));
            return;
        }
        if (!boolOf(c.value)) {
            dialog->remove();
        } else if (platform::NodePtr host = dialogHost()) {
            dialog->show(host);
        }
    };
    handlers_["opacity"] = [](Node& node, const LayoutCommand& c) {
        // Anything but a number means 255, so null brings back full opacity.
        node.setOpacity(c.value.is_number() ? numberAs<std::uint8_t>(c.value) : std::uint8_t{255});
    };
    handlers_["isFlipX"] = [](Node& node, const LayoutCommand& c) { node.setFlippedX(boolOf(c.value)); };
    handlers_["isFlipY"] = [](Node& node, const LayoutCommand& c) { node.setFlippedY(boolOf(c.value)); };
    handlers_["color"] = [](Node& node, const LayoutCommand& c) {
        const platform::Color3B color = colorOf(c.value);
        // A stroke label takes this as its font colour; its stroke has a command of its own,
        // strokecolor.
        if (auto* label = dynamic_cast<StrokeTTFFont*>(&node))
            label->setFontColor(color.r, color.g, color.b);
        else
            node.setColor(color);
    };
    handlers_["img"] = [](Node& node, const LayoutCommand& c) {
        const std::string frame = c.value.is_string() ? c.value.get<std::string>() : std::string();
        if (auto* tiled = dynamic_cast<platform::RepeatSprite*>(&node))
            tiled->setDisplayImage(frame);
        else if (auto* sprite = dynamic_cast<platform::Sprite*>(&node))
            sprite->setSpriteFrame(frame);
        else
            throw std::runtime_error("img on a node that is no sprite");
    };
    // Development overlays have no effect in the game.
    handlers_["ShowDebugBackground"] = [](Node&, const LayoutCommand&) {};
    // Names with an empty handler still count as commands for isCommand, and changeValue still
    // throws if their id is not in the pool.
    handlers_["DebugBackgroundColor"] = [](Node&, const LayoutCommand&) {};
}


namespace {

// Numbers are accepted as text, so a layout may give fonttext as 12 without quotes. Null,
// booleans, lists and objects throw.
std::string textValue(const json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return XLog::numberText(value.get<double>());
    throw std::runtime_error("layout command needs a text, got " + platform::describeJson(value));
}

// Another word or another kind of value gives no alignment, and the handlers then leave the
// label's current one in place.
std::optional<platform::TextHAlignment> alignmentOf(const json& value)
{
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    if (text == "TextAlignmentLeft")
        return platform::TextHAlignment::Left;
    if (text == "TextAlignmentCenter")
        return platform::TextHAlignment::Center;
    if (text == "TextAlignmentRight")
        return platform::TextHAlignment::Right;
    return std::nullopt;
}

template <class Widget>
Widget& as(Node& node, const char* command)
{
    // Meant for commands that make no sense on another class: the exception names the command.
    // Handlers that tolerate other nodes use a bare dynamic_cast instead.
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!widget)
        throw std::runtime_error(std::string(command) + " sent to a node that does not offer it");
    return *widget;
}

// One side of a button or progress bar in design units; the picture's natural
// size (its texels taken as design units) fills in the other side.
void sizeSide(Node& node, platform::Size natural, const std::function<void(double, double)>& setSize, double value,
              bool width)
{
    // Zero or less asks for the picture's natural size on both sides, whichever side the command
    // named.
    if (value <= 0) {
        setSize(natural.width, natural.height);
        return;
    }
    const LayoutMarks& marks = LayoutMarks::of(node);
    // Keeps the picture's proportions: a natural size of 200 by 100 with a width of 120 gives 120
    // by 60. A height of 40 sent afterwards gives 80 by 40, so the later command decides. The
    // picture's named side is the divisor and must not be 0.
    if (marks.samescale) {
        if (width)
            setSize(value, natural.height * value / natural.width);
        else
            setSize(natural.width * value / natural.height, value);
        return;
    }
    // Without fixed proportions the other side comes from the marks, which configureButton and
    // configureProgressBar fill from the entry, or from the picture if no mark is set. A width of
    // 200 on a button marked 120 by 40 gives 200 by 40.
    if (width)
        setSize(value, marks.originalHeight.value_or(natural.height));
    else
        setSize(marks.originalWidth.value_or(natural.width), value);
}

void sizeButtonSide(Button& button, double value, bool width)
{
    // The icon supplies the natural size, while the new size is set on the button. Capturing the
    // button by reference works because sizeSide calls the function before it returns.
    sizeSide(button, button.getIcon()->getContentSize(), [&](double w, double h) { button.setSize(w, h); }, value, width);
}

void sizeBarSide(XMaskProgressBar& bar, double value, bool width)
{
    sizeSide(bar, bar.getProgressPicture()->getContentSize(), [&](double w, double h) { bar.setSize(w, h); }, value,
             width);
}

void placeButtonLabel(Button& button, double value, bool horizontal)
{
    const platform::LabelBMFontPtr& label = button.getLabel();
    // A button without a label ignores the position instead of throwing.
    if (!label)
        return;
    // A value of -1 stands for the middle: on a button 200 wide the label goes to 100. Other
    // values are used as they are, without MinScale.
    if (horizontal)
        label->setPositionX(static_cast<float>(value == -1 ? button.getContentSize().width / 2 : value));
    else
        label->setPositionY(static_cast<float>(value == -1 ? button.getContentSize().height / 2 : value));
}

}  // namespace

void ObjectOperator::addTextCommands()
{
    handlers_["strokecolor"] = [](Node& node, const LayoutCommand& c) {
        const platform::Color3B color = colorOf(c.value);
        as<StrokeTTFFont>(node, "strokecolor").setStrokeColor(color.r, color.g, color.b);
    };
    handlers_["fontcolor"] = [](Node& node, const LayoutCommand& c) {
        // Nodes that are not a TextWidget ignore this command; a stroke label gets its font colour
        // through color instead.
        if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setFontColor(colorOf(c.value));
    };
    handlers_["fontfile"] = [](Node& node, const LayoutCommand& c) {
        // The kinds are tried in turn, and as<StrokeTTFFont> comes last, so a node that fits none
        // of them throws. Several handlers below follow the same pattern; a new kind of text node
        // needs its branch before that last one.
        if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setFontName(textValue(c.value));
        else if (auto* atlas = dynamic_cast<XAtlasLabel*>(&node))
            atlas->setFontFile(textValue(c.value));
        else
            as<StrokeTTFFont>(node, "fontfile").setFontName(textValue(c.value));
    };
    handlers_["BMfontfile"] = [](Node& node, const LayoutCommand& c) {
        as<platform::LabelBMFont>(node, "BMfontfile").setFntFile(textValue(c.value));
    };
    handlers_["fontsize"] = [](Node& node, const LayoutCommand& c) {
        // The shape of the value depends on the node: an atlas label expects an object with
        // fontWidth and fontHeight, as configureAtlasLabel builds it, and the others expect a
        // plain number.
        if (auto* atlas = dynamic_cast<XAtlasLabel*>(&node))
            atlas->setFontSize(numberAs<int>(c.value.value("fontWidth", json())),
                               numberAs<int>(c.value.value("fontHeight", json())));
        else if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setFontSize(numberOf(c.value));
        else
            as<StrokeTTFFont>(node, "fontsize").setFontSize(numberOf(c.value));
    };
    handlers_["fontscale"] = [](Node& node, const LayoutCommand& c) {
        // MinScale applies just to the label inside an atlas label: a value of 2 at a MinScale of
        // 0.5 gives it a scale of 1, while another node gets 2.
        if (auto* atlas = dynamic_cast<XAtlasLabel*>(&node))
            atlas->getAtlasLabel()->setScale(static_cast<float>(numberOf(c.value) * UiLayoutParser::MinScale));
        else
            node.setScale(static_cast<float>(numberOf(c.value)));
    };
    handlers_["strokesize"] = [](Node& node, const LayoutCommand& c) {
        if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setStrokeSize(numberOf(c.value));
        else
            as<StrokeTTFFont>(node, "strokesize").setStrokeSize(numberOf(c.value));
    };
    handlers_["fonttext"] = [](Node& node, const LayoutCommand& c) {
        // A plain bitmap-font label takes the text as it is.
        if (auto* plain = dynamic_cast<platform::LabelBMFont*>(&node))
            plain->setString(textValue(c.value));
        else if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setString(textValue(c.value));
        else if (auto* atlas = dynamic_cast<XAtlasLabel*>(&node))
            atlas->setString(textValue(c.value));
        else
            as<StrokeTTFFont>(node, "fonttext").setString(textValue(c.value));
    };
    handlers_["TextAlignment"] = [](Node& node, const LayoutCommand& c) {
        // The value is checked before the node, so an unknown alignment word is ignored even on a
        // node that would otherwise throw.
        std::optional<platform::TextHAlignment> align = alignmentOf(c.value);
        if (!align)
            return;
        if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setTextAlign(*align);
        else
            as<StrokeTTFFont>(node, "TextAlignment").setHorizontalAlignment(*align);
    };
    handlers_["BMTextAlignment"] = [](Node& node, const LayoutCommand& c) {
        if (std::optional<platform::TextHAlignment> align = alignmentOf(c.value))
            as<platform::LabelBMFont>(node, "BMTextAlignment").setAlignment(*align);
    };
}

void ObjectOperator::addWidgetCommands()
{
    handlers_["HideBackground"] = [](Node& node, const LayoutCommand& c) {
        // The flag is turned round: true hides the icon, while false or null shows it.
        as<Button>(node, "HideBackground").getIcon()->setVisible(!boolOf(c.value));
    };
    handlers_["BtnBackground"] = [](Node& node, const LayoutCommand& c) {
        as<Button>(node, "BtnBackground").getIcon()->setSpriteFrame(textValue(c.value));
    };
    handlers_["BtnBackgroundColor"] = [](Node& node, const LayoutCommand& c) {
        as<Button>(node, "BtnBackgroundColor").setIconColor(colorOf(c.value));
    };
    handlers_["BtnBackgroundWidth"] = [](Node& node, const LayoutCommand& c) {
        // Both size commands set width and height together through sizeSide, so with samescale on,
        // the one sent last settles the size.
        sizeButtonSide(as<Button>(node, "BtnBackgroundWidth"), numberOf(c.value), true);
    };
    handlers_["BtnBackgroundHeight"] = [](Node& node, const LayoutCommand& c) {
        sizeButtonSide(as<Button>(node, "BtnBackgroundHeight"), numberOf(c.value), false);
    };
    handlers_["BtnClickSound"] = [](Node& node, const LayoutCommand& c) {
        as<Button>(node, "BtnClickSound").setClickSound(textValue(c.value));
    };
    handlers_["BtnLabelFont"] = [](Node& node, const LayoutCommand& c) {
        as<Button>(node, "BtnLabelFont").setFont(textValue(c.value));
    };
    handlers_["BtnLabelText"] = [](Node& node, const LayoutCommand& c) {
        as<Button>(node, "BtnLabelText").setLabelText(textValue(c.value));
    };
    handlers_["BtnLabelColor"] = [](Node& node, const LayoutCommand& c) {
        as<Button>(node, "BtnLabelColor").setLabelColor(colorOf(c.value));
    };
    handlers_["BtnLabelColorPosX"] = [](Node& node, const LayoutCommand& c) {
        placeButtonLabel(as<Button>(node, "BtnLabelColorPosX"), numberOf(c.value), true);
    };
    handlers_["BtnLabelColorPosY"] = [](Node& node, const LayoutCommand& c) {
        placeButtonLabel(as<Button>(node, "BtnLabelColorPosY"), numberOf(c.value), false);
    };
    handlers_["BackgroundColor"] = [](Node& node, const LayoutCommand& c) {
        if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setBackgroundColor(colorOf(c.value));
        else
            as<XDialog>(node, "BackgroundColor").setBackgroundColor(colorOf(c.value));
    };
    handlers_["BackgroundPic"] = [](Node& node, const LayoutCommand& c) {
        // For a button this does the same as BtnBackground; a text widget gets the picture as its
        // background image.
        if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setBackgroundImage(textValue(c.value));
        else
            as<Button>(node, "BackgroundPic").getIcon()->setSpriteFrame(textValue(c.value));
    };
    handlers_["BackgroundOpacity"] = [](Node& node, const LayoutCommand& c) {
        // Quietly ignored by nodes that are not a TextWidget, unlike BackgroundColor and
        // BackgroundPic, which throw when no class fits.
        if (auto* widget = dynamic_cast<TextWidget*>(&node))
            widget->setBackgroundOpacity(numberAs<std::uint8_t>(c.value));
    };
    handlers_["ShowBackground"] = [](Node& node, const LayoutCommand& c) {
        if (auto* input = dynamic_cast<XEditBox*>(&node))
            input->showBackground(boolOf(c.value));
    };
    handlers_["LabelPosX"] = [](Node& node, const LayoutCommand& c) {
        as<XEditBox>(node, "LabelPosX").setLabelPosX(numberOf(c.value));
    };
    handlers_["IconColor"] = [](Node& node, const LayoutCommand& c) {
        as<XToast>(node, "IconColor").setIconColor(colorOf(c.value));
    };
    handlers_["IconOpacity"] = [](Node& node, const LayoutCommand& c) {
        as<XToast>(node, "IconOpacity").setIconOpacity(numberAs<std::uint8_t>(c.value));
    };
    handlers_["IconSize"] = [](Node& node, const LayoutCommand& c) {
        // The icon size is scaled here, before the toast gets it: 40 by 40 at a MinScale of 0.5
        // becomes 20 by 20. Both members are needed, since a missing one is read as null and
        // numberOf throws.
        if (auto* toast = dynamic_cast<XToast*>(&node))
            toast->setIconSize(numberOf(c.value.value("IconWidth", json())) * UiLayoutParser::MinScale,
                               numberOf(c.value.value("IconHeight", json())) * UiLayoutParser::MinScale);
    };
    handlers_["IconPos"] = [](Node& node, const LayoutCommand& c) {
        as<XToast>(node, "IconPos").setIconPos(textValue(c.value));
    };
    handlers_["LabelMaxWidth"] = [](Node& node, const LayoutCommand& c) {
        // Passed on in the layout's own units; unlike for the icon size, MinScale is not applied
        // here.
        as<XToast>(node, "LabelMaxWidth").setDimensions(numberOf(c.value));
    };
    handlers_["Duration"] = [](Node& node, const LayoutCommand& c) {
        as<XToast>(node, "Duration").setDuration(numberOf(c.value));
    };
    handlers_["FadeInDuration"] = [](Node& node, const LayoutCommand& c) {
        as<XToast>(node, "FadeInDuration").setFadeInDuration(numberOf(c.value));
    };
    handlers_["FadeOutDuration"] = [](Node& node, const LayoutCommand& c) {
        as<XToast>(node, "FadeOutDuration").setFadeOutDuration(numberOf(c.value));
    };
    handlers_["BackgroundSize"] = [](Node& node, const LayoutCommand& c) {
        // Needs both members as well, and hands them on unscaled. configureDialog sends this
        // command just when the entry has both.
        as<XDialog>(node, "BackgroundSize")
            .setSize(numberOf(c.value.value("BackgroundWidth", json())), numberOf(c.value.value("BackgroundHeight", json())));
    };
    handlers_["DialogMaskColor"] = [](Node& node, const LayoutCommand& c) {
        as<XDialog>(node, "DialogMaskColor").setMaskColor(colorOf(c.value));
    };
    handlers_["DialogMaskOpacity"] = [](Node& node, const LayoutCommand& c) {
        as<XDialog>(node, "DialogMaskOpacity").setMaskOpacity(numberAs<std::uint8_t>(c.value));
    };
    handlers_["ShowMaskLayer"] = [](Node& node, const LayoutCommand& c) {
        as<XDialog>(node, "ShowMaskLayer").showMaskLayer(boolOf(c.value));
    };
    handlers_["IsModaldDilog"] = [](Node& node, const LayoutCommand& c) {
        as<XDialog>(node, "IsModaldDilog").setModalDialog(boolOf(c.value));
    };
    handlers_["MoveinAction"] = [](Node& node, const LayoutCommand& c) {
        // Toasts and dialogs share the two action commands. MoveinDelay and MoveoutDelay have no
        // toast branch and need an XDialog.
        if (auto* toast = dynamic_cast<XToast*>(&node))
            toast->setMoveinAction(textValue(c.value));
        else
            as<XDialog>(node, "MoveinAction").setMoveinAction(textValue(c.value));
    };
    handlers_["MoveinDelay"] = [](Node& node, const LayoutCommand& c) {
        as<XDialog>(node, "MoveinDelay").setMoveinDelay(numberOf(c.value));
    };
    handlers_["MoveoutAction"] = [](Node& node, const LayoutCommand& c) {
        if (auto* toast = dynamic_cast<XToast*>(&node))
            toast->setMoveoutAction(textValue(c.value));
        else
            as<XDialog>(node, "MoveoutAction").setMoveoutAction(textValue(c.value));
    };
    handlers_["MoveoutDelay"] = [](Node& node, const LayoutCommand& c) {
        as<XDialog>(node, "MoveoutDelay").setMoveoutDelay(numberOf(c.value));
    };
    handlers_["MaskProgressWidth"] = [](Node& node, const LayoutCommand& c) {
        // The progress picture, not the background, gives the natural size from which the other
        // side may be worked out.
        sizeBarSide(as<XMaskProgressBar>(node, "MaskProgressWidth"), numberOf(c.value), true);
    };
    handlers_["MaskProgressHeight"] = [](Node& node, const LayoutCommand& c) {
        sizeBarSide(as<XMaskProgressBar>(node, "MaskProgressHeight"), numberOf(c.value), false);
    };
    handlers_["MaskProgressProgress"] = [](Node& node, const LayoutCommand& c) {
        as<XMaskProgressBar>(node, "MaskProgressProgress").setProgress(numberOf(c.value));
    };
    handlers_["MaskProgressDir"] = [](Node& node, const LayoutCommand& c) {
        as<XMaskProgressBar>(node, "MaskProgressDir").setDirection(numberAs<int>(c.value));
    };
    handlers_["MaskProBarBgPic"] = [](Node& node, const LayoutCommand& c) {
        as<XMaskProgressBar>(node, "MaskProBarBgPic").getBackground()->setSpriteFrame(textValue(c.value));
    };
    handlers_["MaskProgressPic"] = [](Node& node, const LayoutCommand& c) {
        as<XMaskProgressBar>(node, "MaskProgressPic").getProgressPicture()->setSpriteFrame(textValue(c.value));
    };
    handlers_["MaskprogressSize"] = [](Node& node, const LayoutCommand& c) {
        XLog::info("cmd.value:", platform::describeJson(c.value));
        // Sets both sides directly without sizeSide, so neither samescale nor the recorded sizes
        // play a part.
        as<XMaskProgressBar>(node, "MaskprogressSize")
            .setSize(numberOf(c.value.value("MaskProgressWidth", json())), numberOf(c.value.value("MaskProgressHeight", json())));
    };
    handlers_["LineIsHorizonal"] = [](Node& node, const LayoutCommand& c) {
        as<LineNode>(node, "LineIsHorizonal").setHorizontal(boolOf(c.value));
    };
    handlers_["IsCentreRepeate"] = [](Node& node, const LayoutCommand& c) {
        XLog::info("cmd.value:", platform::describeJson(c.value));
        // The same switch that makeScale9Sprite sets at creation, but read through boolOf: the
        // number 1 turns tiling on here, while flagOf would read it as false there.
        as<platform::Scale9Sprite>(node, "IsCentreRepeate").setCenterTiled(boolOf(c.value));
    };
}

namespace {

// The skeleton commands act only on nodes marked as skeletons.
XArmature* armatureOf(Node& node)
{
    // Both the type mark and the class must fit. Otherwise the result is null, which the handlers
    // below take as nothing to do rather than as an error.
    const LayoutMarks* marks = LayoutMarks::find(node);
    return marks && marks->type == "XArmature" ? dynamic_cast<XArmature*>(&node) : nullptr;
}

}  // namespace

void ObjectOperator::addMediaCommands()
{
    handlers_["AnimationFile"] = [](Node& node, const LayoutCommand& c) {
        XArmature* armature = armatureOf(node);
        const std::string file = c.value.is_string() ? c.value.get<std::string>() : std::string();
        if (!armature || file.empty())
            return;
        const std::size_t dot = file.rfind('.');
        // Cuts at the last dot: "hero.json" gives hero, "hero.v2.json" gives hero.v2, and a name
        // without a dot is taken whole.
        armature->setAnimationData(dot == std::string::npos ? file : file.substr(0, dot));
        // Loading starts the movement at index 0, so a Movement command has to come after
        // AnimationFile for its choice to last.
        armature->playWithIndex(0);
    };
    handlers_["Movement"] = [](Node& node, const LayoutCommand& c) {
        XArmature* armature = armatureOf(node);
        if (armature && c.value.is_string() && !c.value.get<std::string>().empty())
            armature->play(c.value.get<std::string>());
    };
    handlers_["Scale"] = [](Node& node, const LayoutCommand& c) {
        XArmature* armature = armatureOf(node);
        // Zero, negative numbers and values that are not numbers are ignored, so the current
        // display scale stays.
        if (armature && c.value.is_number() && c.value.get<double>() > 0)
            armature->setDisplayScale(c.value.get<double>());
    };
    handlers_["setExplosionNodeProperties"] = [](Node& node, const LayoutCommand& c) {
        // The value is expected to be a whole layout entry, as configureExplosion sends it. A node
        // that is not a particle system throws.
        ExplosionSetup::apply(as<platform::ParticleSystem>(node, "setExplosionNodeProperties"), c.value);
    };
}
