#include "engine/ui/ObjectCreator.h"

#include <stdexcept>

#include "engine/UiLayoutParser.h"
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
#include "platform/render/Sprite.h"

using platform::NodePtr;

namespace {

std::string poolKey(const Json& id) { return id.dump(); }

std::string textOf(const Json& entry, const char* key, const std::string& fallback = {})
{
    auto it = entry.find(key);
    return (it != entry.end() && it->is_string()) ? it->get<std::string>() : fallback;
}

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

NodePtr spriteOfFrame(const std::string& frame)
{
    NodePtr sprite = platform::Sprite::createWithSpriteFrameName(frame);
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

void ObjectCreator::create(const Json& entry)
{
    const std::string type = textOf(entry, "type");
    if (type == "Layer" && flagOf(entry, "isRootLayer")) {
        NodePtr root = platform::Layer::create();
        root->setContentSize({static_cast<float>(Common::getWinWidth()), static_cast<float>(Common::getWinHeight())});
        pool[poolKey(entry.value("id", Json()))] = root;
        madeInParse_.push_back(root);
        markNode(entry, root, type);
        return;
    }
    NodePtr node = makeNode(entry, type);
    pool[poolKey(entry.value("id", Json()))] = node;
    madeInParse_.push_back(node);
    pushToNamedPool(entry, node);
    const bool hasParent = entry.contains("parent");
    if (hasParent && attachesAtCreation(type))
        attach(entry, node);
    configure(entry, type, hasParent);
    markNode(entry, node, type);
}

NodePtr ObjectCreator::makeNode(const Json& entry, const std::string& type)
{
    if (type == "Layer")
        return platform::Layer::create();
    if (type == "LayerColor")
        return platform::LayerColor::create(platform::Color4B(0, 0, 0, 255));
    if (type == "Node")
        return platform::Node::create();
    if (type == "Sprite") {
        NodePtr sprite = spriteOfFrame(textOf(entry, "img"));
        LayoutMarks& marks = LayoutMarks::of(*sprite);
        marks.isSprite = true;
        marks.isBackground = flagOf(entry, "isBackground");
        return sprite;
    }
    if (type == "Scale9Sprite") {
        NodePtr sprite = createScale9Sprite(textOf(entry, "img"));
        if (!sprite)
            throw std::runtime_error("no sprite frame named " + textOf(entry, "img"));
        static_cast<platform::Scale9Sprite&>(*sprite).setCenterTiled(flagOf(entry, "IsCentreRepeate"));
        return sprite;
    }
    if (type == "RepeatSprite") {
        NodePtr tiled = platform::RepeatSprite::create(textOf(entry, "img"), static_cast<float>(numberOf(entry, "width", 0)),
                                                       static_cast<float>(numberOf(entry, "height", 0)));
        if (!tiled)
            throw std::runtime_error("no image named " + textOf(entry, "img"));
        LayoutMarks& marks = LayoutMarks::of(*tiled);
        marks.isSprite = true;
        marks.isBackground = flagOf(entry, "isBackground");
        marks.isRepeatSprite = true;
        return tiled;
    }
    if (type == "XButton") {
        const std::string text = textOf(entry, "BtnLabelText");
        const auto font = entry.contains("BtnLabelFont") ? std::optional(textOf(entry, "BtnLabelFont")) : std::nullopt;
        const std::string name = textOf(entry, "name", "unknown");
        ButtonPtr button = Button::create(text.empty() ? std::nullopt : std::optional(text), textOf(entry, "BtnBackground"),
                                          font, true, nullptr, name == "unknown" ? std::nullopt : std::optional(name));
        LayoutMarks::of(*button).samescale = flagOf(entry, "SameScale");
        return button;
    }
    if (type == "XDialog")
        return XDialog::create(textOf(entry, "BackgroundPic"));
    if (type == "XAnimationSprite")
        return makeAnimationSprite(entry);
    if (type == "XArmature")
        return XArmature::create();
    if (type == "XAtlasLabel")
        return XAtlasLabel::create();
    if (type == "XEditBox")
        return XEditBox::create(true, static_cast<int>(numberOf(entry, "InputPosType", XEditBox::DEFAULT_INPUT_POSITION)));
    if (type == "XToast")
        return XToast::create(textOf(entry, "BackgroundPic"), textOf(entry, "IconPic"));
    if (type == "XMaskProgressBar") {
        NodePtr bar = XMaskProgressBar::create(textOf(entry, "MaskProBarBgPic"), textOf(entry, "MaskProgressPic"),
                                               textOf(entry, "MaskProBarMaskPic"),
                                               static_cast<int>(numberOf(entry, "MaskProgressDir", 0)));
        LayoutMarks::of(*bar).samescale = flagOf(entry, "SameScale");
        return bar;
    }
    if (type == "StrokeTTFFont")
        return StrokeTTFFont::create(flagOf(entry, "converToBMP"));
    if (type == "LabelBMFont")
        return platform::LabelBMFont::create();
    if (type == "XExplosionNode") {
        platform::ParticleDefinition definition = platform::ParticleSystem::explosionDefinition();
        definition.maxParticles = static_cast<int>(numberOf(entry, "TotalParticle", definition.maxParticles));
        return platform::ParticleSystem::createWithDefinition(definition);
    }
    if (type == "XLineNode")
        return LineNode::create(flagOf(entry, "LineIsHorizonal"));
    throw std::runtime_error("unknown layout type " + type);
}

void ObjectCreator::attach(const Json& entry, const NodePtr& node)
{
    NodePtr parent = getObjectById(entry["parent"]);
    if (!parent)
        throw std::runtime_error("parent not in the id pool: " + entry["parent"].dump());
    const std::string type = textOf(entry, "type");
    auto* line = dynamic_cast<LineNode*>(parent.get());
    if (line && (type == "Sprite" || type == "Scale9Sprite")) {
        line->push(node);
        return;
    }
    parent->addChild(node, node->getLocalZOrder());
}

bool ObjectCreator::attachesAtCreation(const std::string& type)
{
    return type != "XDialog" && type != "XExplosionNode";
}

void ObjectCreator::configure(const Json& entry, const std::string& type, bool hasParent)
{
    if (type == "XButton") {
        configureButton(entry, hasParent);
        return;
    }
    if (type == "XDialog") {
        configureDialog(entry, hasParent);
        return;
    }
    if (type == "XMaskProgressBar") {
        configureProgressBar(entry);
        return;
    }
    if (type == "StrokeTTFFont" || type == "LabelBMFont") {
        if (hasParent)
            setBaseProperties(entry);
        configureLabel(entry, type);
        return;
    }
    if (!hasParent)
        return;
    if (type == "Layer" || type == "Node") {
        setBaseProperties(entry);
        for (const char* key : {"AnchorPointX", "AnchorPointY", "angle"})
            send(entry, key);
    } else if (type == "LayerColor") {
        send(entry, "color");
        sendValue(entry, "opacity", entry.value("opacity", Json(255)));
        setBaseProperties(entry);
        for (const char* key : {"AnchorPointX", "AnchorPointY", "angle"})
            send(entry, key);
    } else if (type == "Sprite" || type == "RepeatSprite") {
        setBaseProperties(entry);
        send(entry, "color");
        sendValue(entry, "opacity", entry.value("opacity", Json(255)));
        for (const char* key : {"isFlipX", "isFlipY", "angle", "AnchorPointX", "AnchorPointY"})
            send(entry, key);
    } else if (type == "Scale9Sprite") {
        setBaseProperties(entry);
        for (const char* key : {"color", "angle", "AnchorPointX", "AnchorPointY"})
            send(entry, key);
        sendValue(entry, "opacity", entry.value("opacity", Json(255)));
    } else if (type == "XToast") {
        configureToast(entry);
    } else if (type == "XAtlasLabel") {
        setBaseProperties(entry);
        sendValue(entry, "fontsize", Json{{"fontWidth", entry.value("fontWidth", Json())},
                                          {"fontHeight", entry.value("fontHeight", Json())}});
        for (const char* key : {"fontfile", "fontscale", "fonttext", "AnchorPointX", "AnchorPointY"})
            send(entry, key);
    } else if (type == "XEditBox") {
        send(entry, "BackgroundPic");
        send(entry, "BackgroundColor");
        setBaseProperties(entry);
        for (const char* key : {"fontsize", "fontfile", "fontcolor", "AnchorPointX", "AnchorPointY", "TextAlignment",
                                "strokesize", "fonttext", "LabelPosX", "ShowBackground", "BackgroundOpacity"})
            send(entry, key);
    } else if (type == "XArmature") {
        send(entry, "AnimationFile");
        setBaseProperties(entry);
        for (const char* key : {"Movement", "AnchorPointX", "AnchorPointY", "angle", "isFlipX", "isFlipY", "Scale"})
            send(entry, key);
    } else if (type == "XAnimationSprite") {
        setBaseProperties(entry);
        if (!flagOf(entry, "isTransformNode")) {
            send(entry, "color");
            sendValue(entry, "opacity", entry.value("opacity", Json(255)));
            send(entry, "isFlipX");
            send(entry, "isFlipY");
        }
        for (const char* key : {"angle", "AnchorPointX", "AnchorPointY"})
            send(entry, key);
    } else if (type == "XLineNode") {
        setBaseProperties(entry);
    } else if (type == "XExplosionNode") {
        configureExplosion(entry);
    }
}

void ObjectCreator::configureButton(const Json& entry, bool hasParent)
{
    if (hasParent)
        setBaseProperties(entry);
    setBaseProperties(entry);
    NodePtr button = getObjectById(entry.value("id", Json()));
    LayoutMarks& marks = LayoutMarks::of(*button);
    marks.originalWidth = numberOf(entry, "BtnBackgroundWidth", 0);
    marks.originalHeight = numberOf(entry, "BtnBackgroundHeight", 0);
    for (const char* key : {"BtnBackgroundColor", "BtnBackgroundWidth", "BtnBackgroundHeight", "BtnClickSound",
                            "BtnLabelColor", "BtnLabelColorPosX", "BtnLabelColorPosY", "HideBackground", "angle"})
        send(entry, key);
}

NodePtr ObjectCreator::makeAnimationSprite(const Json& entry)
{
    if (flagOf(entry, "isTransformNode"))
        return platform::Node::create();
    const std::string src = textOf(entry, "src");
    const std::string ending = ".json";
    if (src.size() <= ending.size() || !src.ends_with(ending))
        throw std::runtime_error("animation sprite needs a \".json\" src: " + src);
    XBatchAnimationLoader::instance().load(src);
    platform::AnimationSpritePtr sprite = platform::AnimationSprite::create();
    const std::string name = src.substr(0, src.size() - ending.size());
    if (!sprite->setAnimation(name, flagOf(entry, "isLoop"), flagOf(entry, "isAutoRun")))
        throw std::runtime_error("no animation named " + name);
    LayoutMarks::of(*sprite).isAnimation = true;
    return sprite;
}

void ObjectCreator::configureToast(const Json& entry)
{
    setBaseProperties(entry);
    for (const char* key : {"AnchorPointX", "AnchorPointY", "BackgroundColor", "BackgroundOpacity", "IconColor",
                            "IconOpacity", "LabelMaxWidth", "Duration", "IconPos"})
        send(entry, key);
    if (entry.contains("IconWidth") && entry.contains("IconHeight"))
        sendValue(entry, "IconSize", Json{{"IconWidth", entry["IconWidth"]}, {"IconHeight", entry["IconHeight"]}});
    for (const char* key : {"fontfile", "fontcolor", "fontsize", "fonttext", "TextAlignment", "strokesize",
                            "FadeInDuration", "FadeOutDuration"})
        send(entry, key);
    for (const char* key : {"MoveinAction", "MoveoutAction"}) {
        if (textOf(entry, key, "none") != "none")
            send(entry, key);
    }
}

void ObjectCreator::configureProgressBar(const Json& entry)
{
    setBaseProperties(entry);
    NodePtr bar = getObjectById(entry.value("id", Json()));
    LayoutMarks& marks = LayoutMarks::of(*bar);
    marks.originalWidth = numberOf(entry, "MaskProgressWidth", 0);
    marks.originalHeight = numberOf(entry, "MaskProgressHeight", 0);
    for (const char* key : {"MaskProgressWidth", "MaskProgressHeight", "MaskProgressProgress", "AnchorPointX",
                            "AnchorPointY", "angle"})
        send(entry, key);
}

void ObjectCreator::configureDialog(const Json& entry, bool hasParent)
{
    setBaseProperties(entry);
    for (const char* key : {"BackgroundColor", "DialogMaskColor", "DialogMaskOpacity"})
        send(entry, key);
    for (const char* which : {"Movein", "Moveout"}) {
        const std::string action = std::string(which) + "Action";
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
    auto dialog = std::dynamic_pointer_cast<XDialog>(getObjectById(entry.value("id", Json())));
    if (hasParent && flagOf(entry, "visible")) {
        NodePtr parent = getObjectById(entry["parent"]);
        if (!parent)
            throw std::runtime_error("parent not in the id pool: " + entry["parent"].dump());
        dialog->show(parent);
    }
}

void ObjectCreator::configureLabel(const Json& entry, const std::string& type)
{
    if (type == "StrokeTTFFont") {
        for (const char* key : {"color", "strokecolor", "fontsize", "visible", "fontfile", "strokesize", "TextAlignment",
                                "fonttext", "AnchorPointX", "AnchorPointY"})
            send(entry, key);
        return;
    }
    send(entry, "BMfontfile", "fontfile");
    for (const char* key : {"visible", "color", "fonttext"})
        send(entry, key);
    send(entry, "BMTextAlignment", "TextAlignment");
    send(entry, "AnchorPointX");
    send(entry, "AnchorPointY");
}

void ObjectCreator::configureExplosion(const Json& entry)
{
    NodePtr system = getObjectById(entry.value("id", Json()));
    setBaseProperties(entry);
    sendValue(entry, "setExplosionNodeProperties", entry);
    attach(entry, system);
    static_cast<platform::ParticleSystem&>(*system).stopSystem();
}

void ObjectCreator::send(const Json& entry, const std::string& command, const char* key)
{
    auto it = entry.find(key ? key : command.c_str());
    if (it != entry.end())
        sendValue(entry, command, *it);
}

void ObjectCreator::sendValue(const Json& entry, const std::string& command, const Json& value)
{
    ObjectOperator::instance().changeValue({command, entry.value("id", Json()), value,
                                            entry.value("PosXOtherId", Json()), entry.value("PosYOtherId", Json())});
}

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

void ObjectCreator::setBaseProperties(const Json& entry)
{
    NodePtr node = getObjectById(entry.value("id", Json()));
    if (!node)
        throw std::runtime_error("base properties for an id not in the pool");
    LayoutMarks& marks = LayoutMarks::of(*node);
    marks.isFitParentWidth = flagOf(entry, "FitParentWidth");
    marks.isFitParentHeight = flagOf(entry, "FitParentHeight");
    marks.originalWidth = marks.originalWidth.value_or(node->getContentSize().width);
    marks.originalHeight = marks.originalHeight.value_or(node->getContentSize().height);
    marks.isSameScale = flagOf(entry, "SameScale");
    if (*marks.originalWidth <= 0)
        marks.originalWidth = numberOf(entry, "width", 0);
    if (*marks.originalHeight <= 0)
        marks.originalHeight = numberOf(entry, "height", 0);
    if (entry.contains("width") && entry.contains("height"))
        Common::setSize(*node, numberOf(entry, "width", 0), numberOf(entry, "height", 0));
    LayoutMarks& sized = LayoutMarks::of(*node);
    sized.originalX = node->getScaleX();
    sized.originalY = node->getScaleY();
    for (const char* key : {"zorder", "name", "visible"})
        send(entry, key);
}

void ObjectCreator::setPositionProperties(const Json& entry)
{
    if (flagOf(entry, "isRootLayer"))
        return;
    const Json id = entry.value("id", Json());
    for (const char* axis : {"PositionTypeX", "PositionTypeY"}) {
        const std::string command = textOf(entry, axis);
        if (command.empty())
            continue;
        ObjectOperator::instance().changeValue({command, id, entry.value(command, Json()),
                                                entry.value("PosXOtherId", Json()), entry.value("PosYOtherId", Json())});
    }
}

void ObjectCreator::setActionProerties(const Json& entry)
{
    const std::string sequence = textOf(entry, "ActionSequenceId", "none");
    if (sequence == "none")
        return;
    ActionPlayCommand command;
    command.ActionSequenceId = sequence;
    if (auto delay = entry.find("delayPlayTime"); delay != entry.end() && delay->is_number())
        command.delayPlayTime = delay->get<double>();
    command.id = entry.value("id", Json());
    ActionOperator::instance().playAction(command);
}

NodePtr ObjectCreator::getObjectByName(const std::string& name) const
{
    auto it = namedPool.find(name);
    return it == namedPool.end() ? nullptr : it->second.lock();
}

NodePtr ObjectCreator::getObjectById(const Json& id) const
{
    auto it = pool.find(poolKey(id));
    return it == pool.end() ? nullptr : it->second.lock();
}

std::optional<std::string> ObjectCreator::getNameByObject(const platform::Node& node) const
{
    for (const auto& [name, held] : namedPool) {
        if (held.lock().get() == &node)
            return name;
    }
    return std::nullopt;
}

std::vector<NodePtr> ObjectCreator::getObjectBySubType(const std::string& subtype) const
{
    std::vector<NodePtr> found;
    for (const auto& [id, held] : pool) {
        NodePtr node = held.lock();
        const LayoutMarks* marks = node ? LayoutMarks::find(*node) : nullptr;
        if (marks && marks->subtype == subtype)
            found.push_back(node);
    }
    return found;
}

void ObjectCreator::pushToNamedPool(const Json& entry, const NodePtr& node)
{
    const std::string name = textOf(entry, "name", "unknown");
    if (name != "unknown")
        registerName(name, node);
}

void ObjectCreator::registerName(const std::string& name, const NodePtr& node) { namedPool[name] = node; }

void ObjectCreator::unregisterName(const std::string& name) { namedPool.erase(name); }

void ObjectCreator::deleteObject(const Json& id)
{
    if (NodePtr node = getObjectById(id))
        node->removeFromParent(true);
    pool.erase(poolKey(id));
}

NodePtr ObjectCreator::createScale9Sprite(const std::string& frameName)
{
    NodePtr sprite = platform::Scale9Sprite::createWithSpriteFrameName(frameName);
    if (!sprite)
        return nullptr;
    sprite->setScale(static_cast<float>(UiLayoutParser::MinScale / FRAME_AUTHORING_SCALE));
    LayoutMarks::of(*sprite).isScale9Sprite = true;
    return sprite;
}

void ObjectCreator::reset()
{
    pool.clear();
    namedPool.clear();
    madeInParse_.clear();
}
