#pragma once

#include "engine/NodeExtend.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/core/TouchDispatcher.h"

#include <functional>
#include <memory>
#include <optional>

enum class TouchEvent { Began, Moved, Ended, Cancelled };

// Layer base with touch and back-key switches.
// setTouchEnable(true) registers one single-touch handler for the layer (default priority 0, not
// swallowing); the default handler routes began / moved / ended to onTouchBegan / onTouchMove /
// onTouchEnd and nothing else; the layer takes a touch only when onTouchBegan returns true.
// setKeypadEnable(true) routes the back key to onBackKeyClicked.
// A layer kept out of the running scene (a scene kept for later) takes no touch and no back key.
template <class Base = platform::Layer>
class LayerExtend : public NodeExtend<Base> {
public:
    using TouchHandler = std::function<bool(TouchEvent event, float x, float y)>;

    using NodeExtend<Base>::NodeExtend;

    ~LayerExtend() override {
        removeTouchListener();
        setKeypadEnable(false);
    }

    void setTouchEnable(bool enabled, TouchHandler handler = {}, int priority = 0, bool swallowsTouches = false,
                        bool isMultiTouches = false) {
        removeTouchListener();
        touchEnabled_ = enabled;
        if (!enabled) {
            return;
        }
        (void)isMultiTouches; // the engine serves one touch at a time
        handler_ = handler ? std::move(handler) : defaultHandler();
        listener_ = std::make_shared<platform::TouchListener>();
        listener_->priority = priority;
        listener_->swallow = swallowsTouches;
        const auto route = [handler = handler_](TouchEvent event, const platform::Touch& touch) {
            return handler(event, touch.location.x, touch.location.y);
        };
        listener_->onBegan = [route, self = weakSelf()](const platform::Touch& touch) {
            const auto layer = self.lock();
            return layer && layer->isRunning() && route(TouchEvent::Began, touch);
        };
        listener_->onMoved = [route](const platform::Touch& touch) { route(TouchEvent::Moved, touch); };
        listener_->onEnded = [route](const platform::Touch& touch) { route(TouchEvent::Ended, touch); };
        listener_->onCancelled = [route](const platform::Touch& touch) { route(TouchEvent::Cancelled, touch); };
        dispatcher().addListener(listener_);
    }
    bool isTouchEnabled() const { return touchEnabled_; }

    void setKeypadEnable(bool enabled) {
        if (backKey_) {
            dispatcher().removeBackKeyListener(*backKey_);
            backKey_.reset();
        }
        if (enabled) {
            backKey_ = dispatcher().addBackKeyListener([self = weakSelf()] {
                if (auto layer = self.lock(); layer && layer->isRunning()) {
                    static_cast<LayerExtend&>(*layer).onBackKeyClicked();
                }
            });
        }
    }
    bool isKeypadEnabled() const { return backKey_.has_value(); }

protected:
    virtual bool onTouchBegan(float /*x*/, float /*y*/) { return false; }
    virtual void onTouchMove(float /*x*/, float /*y*/) {}
    virtual void onTouchEnd(float /*x*/, float /*y*/) {}
    virtual void onBackKeyClicked() {}

private:
    static platform::TouchDispatcher& dispatcher() { return platform::Director::instance().getTouchDispatcher(); }

    std::weak_ptr<platform::Node> weakSelf() { return this->weak_from_this(); }

    // Routes to the hooks while the layer lives; a cancelled touch reaches none.
    TouchHandler defaultHandler() {
        return [self = weakSelf()](TouchEvent event, float x, float y) {
            auto node = self.lock();
            if (!node) {
                return false;
            }
            auto& layer = static_cast<LayerExtend&>(*node);
            switch (event) {
            case TouchEvent::Began:
                return layer.onTouchBegan(x, y);
            case TouchEvent::Moved:
                layer.onTouchMove(x, y);
                return true;
            case TouchEvent::Ended:
                layer.onTouchEnd(x, y);
                return true;
            case TouchEvent::Cancelled:
                return false;
            }
            return false;
        };
    }

    void removeTouchListener() {
        if (listener_) {
            dispatcher().removeListener(listener_);
            listener_.reset();
        }
    }

    bool touchEnabled_ = false;
    TouchHandler handler_;
    std::shared_ptr<platform::TouchListener> listener_;
    std::optional<platform::BackKeyListenerId> backKey_;
};
