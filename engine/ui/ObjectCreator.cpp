/*
 * Builds a node from one JSON layout entry in a fixed order: the type table picks a maker, the
 * node is registered by id and name, joins its parent, and then has its properties set. Many
 * properties are sent as named commands to ObjectOperator, which finds the node again by its id,
 * so registration has to come before configuring. Placement and actions are separate steps that
 * rely on the nodes they refer to being in the pool. The instance keeps the nodes of the running
 * parse alive in madeInParse_ until endParse or reset.
 */
#include "engine/ui/ObjectCreator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "platform/services/DataNumber.h"
#include "platform/services/Json.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExplosionSetup.h"
#include "engine/ui/LineNode.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "engine/ui/XArmature.h"
#include "engine/ui/XAtlasLabel.h"
#include "engine/ui/XDialog.h"
#include "engine/ui/XEditBox.h"
#include "engine/ui/XToast.h"
#include "engine/ui/XMaskProgressBar.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/LabelBMFont.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RepeatSprite.h"
#include "engine/ui/ObjectOperator.h"
#include "platform/core/Layer.h"
#include "platform/core/LayerColor.h"
#include "platform/render/Scale9Sprite.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/Scale9Frame.h"
#include "platform/render/Sprite.h"

using platform::NodePtr;

namespace {

// The entry's member, or null where it has none; read in place.
const Json& memberOf(const Json& entry, const char* key)
{
    // A reference needs something to refer to when the member is absent, so one static null serves
    // those calls. Otherwise the result points into the entry and lasts as long as the entry does.
    static const Json none;
    auto it = entry.find(key);
    return it == entry.end() ? none : *it;
}

// A member of another JSON kind counts as absent, so a number 5 under the key gives the fallback.
// An empty string is still a string and comes back as it is.
std::string textOf(const Json& entry, const char* key, const std::string& fallback = {})
{
    auto it = entry.find(key);
    return (it != entry.end() && it->is_string()) ? it->get<std::string>() : fallback;
}

// Just a JSON true counts: 1, "true" and null read as false. boolOf in ObjectOperator is looser,
// so the number 1 is false when read here and true when sent as a command.
bool flagOf(const Json& entry, const char* key)
{
    auto it = entry.find(key);
    return it != entry.end() && it->is_boolean() && it->get<bool>();
}

double numberOf(const Json& entry, const char* key, double fallback)
{
    auto it = entry.find(key);
    return (it != entry.end() && it->is_number()) ? it->get<double>() : fallback;
}

template <typename T>
T numberAs(const Json& entry, const char* key, T fallback)
{
    // The fallback goes through double and clampNumber too, just like a number found in the entry.
    return platform::clampNumber<T>(numberOf(entry, key, fallback));
}

NodePtr spriteOfFrame(const std::string& frame)
{
    NodePtr sprite = platform::Sprite::createWithSpriteFrameName(frame);
    // Throwing in the maker, before anything is registered, means a missing picture leaves no node
    // behind in the pools.
    if (!sprite)
        throw std::runtime_error("no sprite frame named " + frame);
    return sprite;
}

}  // namespace

ObjectCreator& ObjectCreator::instance()
{
    static ObjectCreator single;
    return single;
}

// One entry a layout type: how its node is made, whether it joins its parent when made, and
// how the entry's properties are set on it.
struct ObjectCreator::TypeEntry {
    // Compared with the entry's type member in typeOf, letter case included.
    const char* type;
    // Makes the bare node. It runs before the node has its id in the pool, so a maker cannot use
    // send and has to set marks on the node directly.
    NodePtr (*make)(const Json& entry);
    // Runs after registration, and after attaching where that applies. It is told whether the
    // entry names a parent, as many types skip their properties without one.
    void (ObjectCreator::*configure)(const Json& entry, bool hasParent);
    // False for dialogs, which join a parent when shown, and for explosions, which
    // configureExplosion attaches once their properties are set.
    bool attachesAtCreation = true;
};

namespace {

NodePtr makeLayer(const Json&) { return platform::Layer::create(); }
NodePtr makeLayerColor(const Json&) { return platform::LayerColor::create(platform::Color4B(0, 0, 0, 255)); }
NodePtr makeNode(const Json&) { return platform::Node::create(); }

NodePtr makeSprite(const Json& entry)
{
    NodePtr sprite = spriteOfFrame(textOf(entry, "img"));
    LayoutMarks& marks = LayoutMarks::of(*sprite);
    marks.isSprite = true;
    marks.isBackground = flagOf(entry, "isBackground");
    return sprite;
}

NodePtr makeScale9Sprite(const Json& entry)
{
    NodePtr sprite = createScale9Sprite(textOf(entry, "img"));
    if (!sprite)
        throw std::runtime_error("no sprite frame named " + textOf(entry, "img"));
    static_cast<platform::Scale9Sprite&>(*sprite).setCenterTiled(flagOf(entry, "IsCentreRepeate"));
    return sprite;
}

NodePtr makeRepeatSprite(const Json& entry)
{
    NodePtr tiled = platform::RepeatSprite::create(textOf(entry, "img"), static_cast<float>(numberOf(entry, "width", 0)),
                                                   static_cast<float>(numberOf(entry, "height", 0)));
    if (!tiled)
        throw std::runtime_error("no image named " + textOf(entry, "img"));
    LayoutMarks& marks = LayoutMarks::of(*tiled);
    marks.isSprite = true;
    marks.isBackground = flagOf(entry, "isBackground");
    // A tiled sprite carries the sprite marks as well, and shares configureSprite with plain
    // sprites in the type table.
    marks.isRepeatSprite = true;
    return tiled;
}

NodePtr makeButton(const Json& entry)
{
    const std::string text = textOf(entry, "BtnLabelText");
    // Without the member there is no font, while a member that is not a string gives an empty font
    // name. The label text is treated differently: an empty text counts as no text.
    const auto font = entry.contains("BtnLabelFont") ? std::optional(textOf(entry, "BtnLabelFont")) : std::nullopt;
    const std::string name = textOf(entry, "name", "unknown");
    ButtonPtr button = Button::create(text.empty() ? std::nullopt : std::optional(text), textOf(entry, "BtnBackground"),
                                      font, true, nullptr, name == "unknown" ? std::nullopt : std::optional(name));
    // sizeSide in ObjectOperator reads samescale when the size commands arrive, so the mark must
    // be set before configureButton runs. It is a separate mark from isSameScale, which
    // setBaseProperties fills from the same member.
    LayoutMarks::of(*button).samescale = flagOf(entry, "SameScale");
    return button;
}

NodePtr makeDialog(const Json& entry) { return XDialog::create(textOf(entry, "BackgroundPic")); }

NodePtr makeAnimationSprite(const Json& entry)
{
    // A transform node is a bare node without an animation; configureAnimationSprite tests the
    // same flag and leaves out colour, opacity and flipping for it.
    if (flagOf(entry, "isTransformNode"))
        return platform::Node::create();
    const std::string src = textOf(entry, "src");
    const std::string ending = ".json";
    // At least one character must stand before the ending: "walk.json" gives the animation name
    // walk, while ".json" alone has 5 characters, not more than 5, and throws.
    if (src.size() <= ending.size() || !src.ends_with(ending))
        throw std::runtime_error("animation sprite needs a \".json\" src: " + src);
    // The loader gets the file name with its ending and runs first, since setAnimation asks for
    // the animation by the bare name. If that fails, the entry ends with an exception.
    XBatchAnimationLoader::instance().load(src);
    platform::AnimationSpritePtr sprite = platform::AnimationSprite::create();
    const std::string name = src.substr(0, src.size() - ending.size());
    if (!sprite->setAnimation(name, flagOf(entry, "isLoop"), flagOf(entry, "isAutoRun")))
        throw std::runtime_error("no animation named " + name);
    LayoutMarks::of(*sprite).isAnimation = true;
    return sprite;
}

NodePtr makeArmature(const Json&) { return XArmature::create(); }
NodePtr makeAtlasLabel(const Json&) { return XAtlasLabel::create(); }

NodePtr makeEditBox(const Json& entry)
{
    return XEditBox::create(true, numberAs<int>(entry, "InputPosType", XEditBox::DEFAULT_INPUT_POSITION));
}

NodePtr makeToast(const Json& entry) { return XToast::create(textOf(entry, "BackgroundPic"), textOf(entry, "IconPic")); }

NodePtr makeProgressBar(const Json& entry)
{
    NodePtr bar = XMaskProgressBar::create(textOf(entry, "MaskProBarBgPic"), textOf(entry, "MaskProgressPic"),
                                           textOf(entry, "MaskProBarMaskPic"),
                                           numberAs<int>(entry, "MaskProgressDir", 0));
    // As for buttons, the size commands sent later read this mark, so it is set at creation.
    LayoutMarks::of(*bar).samescale = flagOf(entry, "SameScale");
    return bar;
}

NodePtr makeStrokeLabel(const Json& entry) { return StrokeTTFFont::create(flagOf(entry, "converToBMP")); }
NodePtr makeBitmapLabel(const Json&) { return platform::LabelBMFont::create(); }

NodePtr makeExplosion(const Json& entry)
{
    platform::ParticleDefinition definition = platform::ParticleSystem::explosionDefinition();
    // The particle count is settled before the system is created from the definition. An entry's
    // -5 becomes 0, and a count above kMaxParticles is cut down to it. Without the member, the
    // definition's own count goes through the same clamp.
    definition.maxParticles = std::clamp(numberAs<int>(entry, "TotalParticle", definition.maxParticles), 0,
                                         platform::ParticleDefinition::kMaxParticles);
    return platform::ParticleSystem::createWithDefinition(definition);
}

NodePtr makeLineNode(const Json& entry) { return LineNode::create(flagOf(entry, "LineIsHorizonal")); }

}  // namespace

// Searches the table from the top and throws for an unlisted type, an absent one included, since
// that reads as an empty string. The table is a function-local static, so the returned reference
// stays valid after the call.
const ObjectCreator::TypeEntry& ObjectCreator::typeOf(const std::string& type)
{
    // One configure method can serve several types: Layer and Node share configureLayer, Sprite
    // and RepeatSprite share configureSprite. A new type needs a row here along with its maker and
    // configure method.
    static const TypeEntry types[] = {
        {"Layer", makeLayer, &ObjectCreator::configureLayer},
        {"LayerColor", makeLayerColor, &ObjectCreator::configureLayerColor},
        {"Node", makeNode, &ObjectCreator::configureLayer},
        {"Sprite", makeSprite, &ObjectCreator::configureSprite},
        {"Scale9Sprite", makeScale9Sprite, &ObjectCreator::configureScale9Sprite},
        {"RepeatSprite", makeRepeatSprite, &ObjectCreator::configureSprite},
        {"XButton", makeButton, &ObjectCreator::configureButton},
        {"XDialog", makeDialog, &ObjectCreator::configureDialog, false},
        {"XAnimationSprite", makeAnimationSprite, &ObjectCreator::configureAnimationSprite},
        {"XArmature", makeArmature, &ObjectCreator::configureArmature},
        {"XAtlasLabel", makeAtlasLabel, &ObjectCreator::configureAtlasLabel},
        {"XEditBox", makeEditBox, &ObjectCreator::configureEditBox},
        {"XToast", makeToast, &ObjectCreator::configureToast},
        {"XMaskProgressBar", makeProgressBar, &ObjectCreator::configureProgressBar},
        {"StrokeTTFFont", makeStrokeLabel, &ObjectCreator::configureStrokeLabel},
        {"LabelBMFont", makeBitmapLabel, &ObjectCreator::configureBitmapLabel},
        {"XExplosionNode", makeExplosion, &ObjectCreator::configureExplosion, false},
        {"XLineNode", makeLineNode, &ObjectCreator::configureLineNode},
    };
    for (const TypeEntry& entry : types) {
        if (type == entry.type)
            return entry;
    }
    throw std::runtime_error("unknown layout type " + type);
}

void ObjectCreator::create(const Json& entry)
{
    NamedObjects& named = NamedObjects::instance();
    const std::string type = textOf(entry, "type");
    // The root layer bypasses the table: it takes the window's size, joins no parent and gets no
    // property commands, and setPositionProperties skips it too. Its name goes into its marks but
    // not into the name pool.
    if (type == "Layer" && flagOf(entry, "isRootLayer")) {
        NodePtr root = platform::Layer::create();
        root->setContentSize({static_cast<float>(Common::getWinWidth()), static_cast<float>(Common::getWinHeight())});
        named.addById(memberOf(entry, "id"), root);
        madeInParse_.push_back(root);
        markNode(entry, root, type);
        return;
    }
    const TypeEntry& kind = typeOf(type);
    NodePtr node = kind.make(entry);
    // Registration comes before configuring, because the commands sent there look the node up by
    // this id.
    named.addById(memberOf(entry, "id"), node);
    madeInParse_.push_back(node);
    const std::string name = textOf(entry, "name", "unknown");
    // The word "unknown" stands for no name, whether the entry says so or lacks the member, so
    // such nodes stay out of the name pool.
    if (name != "unknown")
        named.registerName(name, node);
    const bool hasParent = entry.contains("parent");
    // Attached here, the node already has its parent while its properties are set. The zorder
    // command has not run yet at this moment, so it later changes the order of a child that is
    // already attached.
    if (hasParent && kind.attachesAtCreation)
        attach(entry, node);
    (this->*kind.configure)(entry, hasParent);
    markNode(entry, node, type);
}

// Needs an entry with a parent member, because operator[] on a const Json must not be given a
// missing key; both callers check for it first. The parent must already be in the id pool, so it
// has to be created before its children.
void ObjectCreator::attach(const Json& entry, const NodePtr& node)
{
    NodePtr parent = NamedObjects::instance().getObjectById(entry["parent"]);
    if (!parent)
        throw std::runtime_error("parent not in the id pool: " + platform::describeJson(entry["parent"]));
    const std::string type = textOf(entry, "type");
    auto* line = dynamic_cast<LineNode*>(parent.get());
    // A line node takes sprites and nine-slice sprites through push; other kinds join it as
    // ordinary children.
    if (line && (type == "Sprite" || type == "Scale9Sprite")) {
        line->push(node);
        return;
    }
    parent->addChild(node, node->getLocalZOrder());
}

// ---- Properties of each type; most set nothing on a node without a parent ----

void ObjectCreator::configureLayer(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    setBaseProperties(entry);
    for (const char* key : {"AnchorPointX", "AnchorPointY", "angle"})
        send(entry, key);
}

void ObjectCreator::configureLayerColor(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    send(entry, "color");
    // Opacity is sent even when the entry lacks it, as 255, whereas the members passed to send go
    // out just when present.
    sendValue(entry, "opacity", entry.value("opacity", Json(255)));
    setBaseProperties(entry);
    for (const char* key : {"AnchorPointX", "AnchorPointY", "angle"})
        send(entry, key);
}

void ObjectCreator::configureSprite(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    setBaseProperties(entry);
    send(entry, "color");
    sendValue(entry, "opacity", entry.value("opacity", Json(255)));
    for (const char* key : {"isFlipX", "isFlipY", "angle", "AnchorPointX", "AnchorPointY"})
        send(entry, key);
}

void ObjectCreator::configureScale9Sprite(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    setBaseProperties(entry);
    for (const char* key : {"color", "angle", "AnchorPointX", "AnchorPointY"})
        send(entry, key);
    sendValue(entry, "opacity", entry.value("opacity", Json(255)));
}

void ObjectCreator::configureAtlasLabel(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    setBaseProperties(entry);
    // The fontsize handler reads both measures of an atlas label from one object, so the two
    // members are packed together. A missing one is packed as null and makes the handler throw, so
    // an atlas label under a parent needs both fontWidth and fontHeight.
    sendValue(entry, "fontsize", Json{{"fontWidth", entry.value("fontWidth", Json())},
                                      {"fontHeight", entry.value("fontHeight", Json())}});
    for (const char* key : {"fontfile", "fontscale", "fonttext", "AnchorPointX", "AnchorPointY"})
        send(entry, key);
}

void ObjectCreator::configureEditBox(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    // The background goes ahead of setBaseProperties, which reads the content size and then
    // applies the entry's width and height.
    send(entry, "BackgroundPic");
    send(entry, "BackgroundColor");
    setBaseProperties(entry);
    for (const char* key : {"fontsize", "fontfile", "fontcolor", "AnchorPointX", "AnchorPointY", "TextAlignment",
                            "strokesize", "fonttext", "LabelPosX", "ShowBackground", "BackgroundOpacity"})
        send(entry, key);
}

void ObjectCreator::configureArmature(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    send(entry, "AnimationFile");
    setBaseProperties(entry);
    for (const char* key : {"Movement", "AnchorPointX", "AnchorPointY", "angle", "isFlipX", "isFlipY", "Scale"})
        send(entry, key);
}

void ObjectCreator::configureAnimationSprite(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    setBaseProperties(entry);
    if (!flagOf(entry, "isTransformNode")) {
        send(entry, "color");
        sendValue(entry, "opacity", entry.value("opacity", Json(255)));
        send(entry, "isFlipX");
        send(entry, "isFlipY");
    }
    for (const char* key : {"angle", "AnchorPointX", "AnchorPointY"})
        send(entry, key);
}

void ObjectCreator::configureLineNode(const Json& entry, bool hasParent)
{
    if (hasParent)
        setBaseProperties(entry);
}

void ObjectCreator::configureButton(const Json& entry, bool hasParent)
{
    if (hasParent)
        setBaseProperties(entry);
    setBaseProperties(entry);
    NodePtr button = NamedObjects::instance().getObjectById(memberOf(entry, "id"));
    LayoutMarks& marks = LayoutMarks::of(*button);
    // These replace the sizes recorded by setBaseProperties and must be in place before the size
    // commands go out, since sizing one side takes the other from here. With 120 and 40 in the
    // entry and samescale off, the width command sets 120 by 40 and the height command sets the
    // same again.
    marks.originalWidth = numberOf(entry, "BtnBackgroundWidth", 0);
    marks.originalHeight = numberOf(entry, "BtnBackgroundHeight", 0);
    for (const char* key : {"BtnBackgroundColor", "BtnBackgroundWidth", "BtnBackgroundHeight", "BtnClickSound",
                            "BtnLabelColor", "BtnLabelColorPosX", "BtnLabelColorPosY", "HideBackground", "angle"})
        send(entry, key);
}


void ObjectCreator::configureToast(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    setBaseProperties(entry);
    for (const char* key : {"AnchorPointX", "AnchorPointY", "BackgroundColor", "BackgroundOpacity", "IconColor",
                            "IconOpacity", "LabelMaxWidth", "Duration", "IconPos"})
        send(entry, key);
    // Both measures of the icon travel in one command, so one of them alone is ignored.
    if (entry.contains("IconWidth") && entry.contains("IconHeight"))
        sendValue(entry, "IconSize", Json{{"IconWidth", entry["IconWidth"]}, {"IconHeight", entry["IconHeight"]}});
    for (const char* key : {"fontfile", "fontcolor", "fontsize", "fonttext", "TextAlignment", "strokesize",
                            "FadeInDuration", "FadeOutDuration"})
        send(entry, key);
    for (const char* key : {"MoveinAction", "MoveoutAction"}) {
        // An action of "none", or no action, sends no command and leaves the toast's movement as
        // it is.
        if (textOf(entry, key, "none") != "none")
            send(entry, key);
    }
}

void ObjectCreator::configureProgressBar(const Json& entry, bool)
{
    setBaseProperties(entry);
    NodePtr bar = NamedObjects::instance().getObjectById(memberOf(entry, "id"));
    LayoutMarks& marks = LayoutMarks::of(*bar);
    // As with buttons, both sides have to be in the marks before the size commands below read
    // them.
    marks.originalWidth = numberOf(entry, "MaskProgressWidth", 0);
    marks.originalHeight = numberOf(entry, "MaskProgressHeight", 0);
    for (const char* key : {"MaskProgressWidth", "MaskProgressHeight", "MaskProgressProgress", "AnchorPointX",
                            "AnchorPointY", "angle"})
        send(entry, key);
}

// The dialog is set up whether or not the entry has a parent; the parent matters just for showing
// it at the end.
void ObjectCreator::configureDialog(const Json& entry, bool hasParent)
{
    setBaseProperties(entry);
    for (const char* key : {"BackgroundColor", "DialogMaskColor", "DialogMaskOpacity"})
        send(entry, key);
    for (const char* which : {"Movein", "Moveout"}) {
        const std::string action = std::string(which) + "Action";
        // A delay is sent along with its action or not at all: with MoveinAction at "none", a
        // MoveinDelay in the entry has no effect.
        if (textOf(entry, action.c_str(), "none") != "none") {
            send(entry, action);
            send(entry, std::string(which) + "Delay");
        }
    }
    send(entry, "ShowMaskLayer");
    send(entry, "IsModaldDilog");
    if (entry.contains("BackgroundWidth") && entry.contains("BackgroundHeight"))
        sendValue(entry, "BackgroundSize",
                  Json{{"BackgroundWidth", entry["BackgroundWidth"]}, {"BackgroundHeight", entry["BackgroundHeight"]}});
    for (const char* key : {"AnchorPointX", "AnchorPointY", "angle"})
        send(entry, key);
    auto dialog = std::dynamic_pointer_cast<XDialog>(NamedObjects::instance().getObjectById(memberOf(entry, "id")));
    // The dialog joins its parent here through show, after its look, size and actions are set.
    // Without a true visible flag it stays built but unattached, and the visible command can show
    // it later.
    if (hasParent && flagOf(entry, "visible")) {
        NodePtr parent = NamedObjects::instance().getObjectById(entry["parent"]);
        if (!parent)
            throw std::runtime_error("parent not in the id pool: " + platform::describeJson(entry["parent"]));
        dialog->show(parent);
    }
}

void ObjectCreator::configureStrokeLabel(const Json& entry, bool hasParent)
{
    if (hasParent)
        setBaseProperties(entry);
    for (const char* key : {"color", "strokecolor", "fontsize", "visible", "fontfile", "strokesize", "TextAlignment",
                            "fonttext", "AnchorPointX", "AnchorPointY"})
        send(entry, key);
}

void ObjectCreator::configureBitmapLabel(const Json& entry, bool hasParent)
{
    if (hasParent)
        setBaseProperties(entry);
    // Command and member differ in name here: the entry says fontfile, but the fontfile handler
    // has no branch for a LabelBMFont, so the value goes out as BMfontfile. TextAlignment below is
    // renamed for the same reason.
    send(entry, "BMfontfile", "fontfile");
    for (const char* key : {"visible", "color", "fonttext"})
        send(entry, key);
    send(entry, "BMTextAlignment", "TextAlignment");
    send(entry, "AnchorPointX");
    send(entry, "AnchorPointY");
}

void ObjectCreator::configureExplosion(const Json& entry, bool hasParent)
{
    if (!hasParent)
        return;
    NodePtr system = NamedObjects::instance().getObjectById(memberOf(entry, "id"));
    setBaseProperties(entry);
    // The whole entry is the value, so ExplosionSetup receives the particle settings in one
    // command instead of one command for each member.
    sendValue(entry, "setExplosionNodeProperties", entry);
    // Attaching after setBaseProperties lets attach pass on the z-order set there; hence the false
    // in this type's table row.
    attach(entry, system);
    static_cast<platform::ParticleSystem&>(*system).stopSystem();
}

// Without a separate key, the command's name is also the member's name. A missing member sends
// nothing, while a member that is null is still sent, and the handler decides what null means.
void ObjectCreator::send(const Json& entry, const std::string& command, const char* key)
{
    auto it = entry.find(key ? key : command.c_str());
    if (it != entry.end())
        sendValue(entry, command, *it);
}

void ObjectCreator::sendValue(const Json& entry, const std::string& command, const Json& value)
{
    // Both partner ids go along with the command, as null where absent; the alignment handlers in
    // ObjectOperator read them.
    ObjectOperator::instance().changeValue(
        {command, memberOf(entry, "id"), value, memberOf(entry, "PosXOtherId"), memberOf(entry, "PosYOtherId")});
}

// Leaves marks for later readers: NodeUtil picks a copier by type and files copies under name, and
// the visible command tests type. An absent or "unknown" subtype or name leaves its mark unset
// rather than storing the word.
void ObjectCreator::markNode(const Json& entry, const NodePtr& node, const std::string& type)
{
    LayoutMarks& marks = LayoutMarks::of(*node);
    marks.type = type;
    const std::string subtype = textOf(entry, "subtype", "unknown");
    if (subtype != "unknown")
        marks.subtype = subtype;
    const std::string name = textOf(entry, "name", "unknown");
    if (name != "unknown")
        marks.name = name;
}

// Records the size and scale the node starts from, applies the entry's size, then sends z-order,
// name and visibility. It throws if the id is not in the pool, so call it after the node is
// registered.
void ObjectCreator::setBaseProperties(const Json& entry)
{
    NodePtr node = NamedObjects::instance().getObjectById(memberOf(entry, "id"));
    if (!node)
        throw std::runtime_error("base properties for an id not in the pool");
    LayoutMarks& marks = LayoutMarks::of(*node);
    marks.isFitParentWidth = flagOf(entry, "FitParentWidth");
    marks.isFitParentHeight = flagOf(entry, "FitParentHeight");
    // A size recorded earlier is kept; otherwise the content size is taken. If that is 0, the
    // entry decides: content width 0 with a width of 640 records 640, and without a width it
    // records 0.
    marks.originalWidth = marks.originalWidth.value_or(node->getContentSize().width);
    marks.originalHeight = marks.originalHeight.value_or(node->getContentSize().height);
    marks.isSameScale = flagOf(entry, "SameScale");
    if (*marks.originalWidth <= 0)
        marks.originalWidth = numberOf(entry, "width", 0);
    if (*marks.originalHeight <= 0)
        marks.originalHeight = numberOf(entry, "height", 0);
    // With just one of the two members, the node keeps its size.
    if (entry.contains("width") && entry.contains("height"))
        Common::setSize(*node, numberOf(entry, "width", 0), numberOf(entry, "height", 0));
    LayoutMarks& sized = LayoutMarks::of(*node);
    // Read after setSize, so a scale that sizing has put on the node counts as its base scale.
    sized.originalX = node->getScaleX();
    sized.originalY = node->getScaleY();
    for (const char* key : {"zorder", "name", "visible"})
        send(entry, key);
}

// For each axis the entry names a command and holds the value under that command's own name:
// PositionTypeX "posx" with posx 100 sends posx with 100. A missing value goes out as null, which
// the commands with a gap read as no gap, while posx and posy throw. An axis without a type is
// left alone.
void ObjectCreator::setPositionProperties(const Json& entry)
{
    if (flagOf(entry, "isRootLayer"))
        return;
    for (const char* axis : {"PositionTypeX", "PositionTypeY"}) {
        const std::string command = textOf(entry, axis);
        if (command.empty())
            continue;
        ObjectOperator::instance().changeValue({command, memberOf(entry, "id"), memberOf(entry, command.c_str()),
                                                memberOf(entry, "PosXOtherId"), memberOf(entry, "PosYOtherId")});
    }
}

void ObjectCreator::setActionProerties(const Json& entry)
{
    const std::string sequence = textOf(entry, "ActionSequenceId", "none");
    if (sequence == "none")
        return;
    ActionPlayCommand command;
    command.ActionSequenceId = sequence;
    // A delay that is absent or not a number leaves the command's own default in place.
    if (auto delay = entry.find("delayPlayTime"); delay != entry.end() && delay->is_number())
        command.delayPlayTime = delay->get<double>();
    command.id = entry.value("id", Json());
    ActionOperator::instance().playAction(command);
}

NodePtr ObjectCreator::getObjectByName(const std::string& name) const
{
    return NamedObjects::instance().getObjectByName(name);
}

void ObjectCreator::reset()
{
    NamedObjects::instance().reset();
    madeInParse_.clear();
}
