// A real level frame at 540 x 960 on the software renderer: the level scene with its board,
// obstacles and holes, at rest and in the middle of a cascade (removal effects, particles and
// falling pieces), started the way `vemko --level N` starts it. Baseline: a plain loop of
// SDL_RenderCopy (SDL_RenderCopyEx when turned) over the very sprites that frame draws, so the
// ratio is what the scene graph and the board's clipping node add to the copies themselves.
// Goals: ratio within 1.3, and the frame within 4 ms.
#include "BenchTurns.h"

#include "platform/core/Director.h"
#include "platform/core/DrawContext.h"
#include "platform/core/Random.h"
#include "platform/core/TouchDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "script/board/GridUtil.h"
#include "script/level/LevelViewer.h"
#include "script/level/sim/HintMove.h"
#include "script/level/sim/SimulationStage.h"
#include "script/level/sim/TurnReport.h"
#include "script/shell/Helper.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

using namespace platform;

namespace {

constexpr int kWidth = 540;
// The scene counts y upward and SDL counts it downward, so positions are mirrored by subtracting
// from this height: a vertex at y 900 lands at 60. The headless renderer is created with the same
// height, and the two must stay equal.
constexpr int kHeight = 960;

SDL_BlendMode sdlBlendOf(BlendFunc blend)
{
    switch (blend) {
    case BlendFunc::Additive: return SDL_BLENDMODE_ADD;
    case BlendFunc::Multiply: return SDL_BLENDMODE_MOD;
    case BlendFunc::Opaque: return SDL_BLENDMODE_NONE;
    case BlendFunc::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// A plain program draws its opaque pictures without blending too.
SDL_BlendMode plainBlendOf(const Texture* texture, BlendFunc blend, const Color4B& color)
{
    // All three conditions matter: a tint alpha of 254 already needs blending, and a quad without
    // a texture keeps the mode it was given.
    if (texture && blend == BlendFunc::Normal && texture->isOpaque() && color.a == 255)
        return SDL_BLENDMODE_NONE;
    return sdlBlendOf(blend);
}

// Takes the frame's triangles apart into the sprites a plain program would copy: two triangles
// in a row that share two corners make one sprite; anything else stays triangles.
class SpriteRecorder : public DrawContext {
public:
    // The renderer is borrowed and must outlive the recorder, as must the textures fetched from
    // it.
    explicit SpriteRecorder(SDL_Renderer* renderer) : renderer_(renderer) {}

    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendFunc blend) override
    {
        // Fetched once while recording, so the timed replay works from stored SDL pointers.
        SDL_Texture* sdl = texture ? texture->textureFor(renderer_, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        // Steps by six indices after a sprite and by three after a loose triangle. When a pair is
        // refused only its first triangle is given up, so the second can still pair with the one
        // after it.
        for (std::size_t i = 0; i + 2 < indices.size();) {
            if (i + 5 < indices.size() && addSprite(texture, sdl, vertices, indices.subspan(i, 6), blend)) {
                i += 6;
                continue;
            }
            // Consecutive loose triangles with the same texture and blend mode share one batch,
            // and so one SDL_RenderGeometry call in drawPlain.
            if (loose_.empty() || loose_.back().texture != sdl || loose_.back().blend != sdlBlendOf(blend))
                loose_.push_back(Loose{sdl, sdlBlendOf(blend), {}});
            for (std::size_t k = i; k < i + 3; ++k)
                loose_.back().vertices.push_back(toSdl(vertices[static_cast<std::size_t>(indices[k])]));
            ++looseTriangles_;
            i += 3;
        }
    }

    // The sprite itself: a plain program would draw it whole.
    void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             BlendFunc blend, const PixelRect&) override
    {
        drawTriangles(texture, vertices, indices, blend);
    }

    // Replays the sprites in recorded order, then the loose batches. It changes nothing in the
    // recorder, so it can run any number of times.
    void drawPlain() const
    {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Copy& copy : copies_) {
            if (!copy.texture) {
                SDL_SetRenderDrawBlendMode(renderer_, copy.blend);
                SDL_SetRenderDrawColor(renderer_, copy.color.r, copy.color.g, copy.color.b, copy.color.a);
                SDL_RenderFillRectF(renderer_, &copy.target);
                continue;
            }
            // Blend mode and tint are state of the SDL texture, which many sprites may share, so
            // they are set before each copy; otherwise a sprite would inherit the tint of the one
            // before.
            SDL_SetTextureBlendMode(copy.texture, copy.blend);
            SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
            SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
            if (copy.angle == 0 && copy.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(renderer_, copy.texture, &copy.source, &copy.target);
            else
                SDL_RenderCopyExF(renderer_, copy.texture, &copy.source, &copy.target, copy.angle, nullptr, copy.flip);
        }
        for (const Loose& loose : loose_) {
            if (loose.texture)
                SDL_SetTextureBlendMode(loose.texture, loose.blend);
            else
                SDL_SetRenderDrawBlendMode(renderer_, loose.blend);
            // The indices were resolved while recording, so none are passed and each run of three
            // vertices is a triangle.
            SDL_RenderGeometry(renderer_, loose.texture, loose.vertices.data(), static_cast<int>(loose.vertices.size()),
                               nullptr, 0);
        }
        // SDL may queue draw calls; presenting makes it carry them out, so the measured time
        // includes the pixel work.
        SDL_RenderPresent(renderer_);
    }

    std::size_t spriteCount() const { return copies_.size(); }
    std::size_t looseTriangles() const { return looseTriangles_; }

private:
    // The source is in texture pixels. The target is in y-down screen units and describes the
    // sprite before its turn; the angle is in degrees, clockwise, about the target's centre.
    struct Copy {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        SDL_Color color;
        SDL_Rect source;
        SDL_FRect target;
        double angle;
        SDL_RendererFlip flip;
    };
    struct Loose {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
    };

    SDL_Vertex toSdl(const Vertex& v) const
    {
        return SDL_Vertex{SDL_FPoint{v.x, kHeight - v.y}, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                          SDL_FPoint{v.u, v.v}};
    }

    // Returns false without touching copies_ when the six indices don't form a sprite, so the
    // caller can still record the triangle as loose.
    bool addSprite(const Texture* owner, SDL_Texture* texture, std::span<const Vertex> vertices, std::span<const int> six,
                   BlendFunc blend)
    {
        // Corners are told apart by position alone. Indices 0,1,2,2,1,3 give three corners from
        // the first triangle, then two shared ones and one new: four corners, two shared,
        // accepted. If two corners coincide, fewer than four remain and the pair is refused.
        std::vector<Vertex> corners;
        int shared = 0;
        for (int k = 0; k < 6; ++k) {
            const Vertex& v = vertices[static_cast<std::size_t>(six[k])];
            bool known = false;
            for (const Vertex& c : corners)
                known = known || (c.x == v.x && c.y == v.y);
            if (!known)
                corners.push_back(v);
            else if (k >= 3)
                ++shared;
        }
        if (corners.size() != 4 || shared != 2)
            return false;
        // The picture's corners by their texture coordinates: bottom-left, bottom-right, top-left.
        auto corner = [&](bool right, bool top) -> const Vertex& {
            const Vertex* best = &corners[0];
            for (const Vertex& c : corners) {
                // The highest score wins, and v grows downward in the picture. With u from 0 to
                // 0.5 and v from 0 to 0.25, the bottom-left search scores bottom-left 0.25,
                // top-left 0, bottom-right -0.25 and top-right -0.5.
                const float score = (right ? c.u : -c.u) + (top ? -c.v : c.v);
                if (score > (right ? best->u : -best->u) + (top ? -best->v : best->v))
                    best = &c;
            }
            return *best;
        };
        const Vertex& bottomLeft = corner(false, false);
        const Vertex& bottomRight = corner(true, false);
        const Vertex& topLeft = corner(false, true);
        // Edge lengths rather than a bounding box, so a turned sprite keeps its own size: an edge
        // running 30 across and 40 up is 50 wide.
        const float width = std::hypot(bottomRight.x - bottomLeft.x, bottomRight.y - bottomLeft.y);
        const float height = std::hypot(topLeft.x - bottomLeft.x, topLeft.y - bottomLeft.y);
        // These two are opposite corners, so their midpoint is the centre however the sprite is
        // turned.
        const float centreX = (bottomRight.x + topLeft.x) / 2;
        const float centreY = kHeight - (bottomRight.y + topLeft.y) / 2;
        // Upright on screen: no turn, at most a mirror; else turned by the bottom edge's angle.
        const bool upright = bottomLeft.y == bottomRight.y || bottomLeft.x == bottomRight.x;
        double angle = 0;
        int flip = SDL_FLIP_NONE;
        // A quarter turn passes the upright test too, but its bottom edge is vertical, so it goes
        // on to the angle branch. A half turn stays here and becomes both mirrors at angle 0,
        // which gives the same picture.
        if (upright && bottomLeft.y == bottomRight.y) {
            if (bottomRight.x < bottomLeft.x)
                flip |= SDL_FLIP_HORIZONTAL;
            if (topLeft.y < bottomLeft.y)
                flip |= SDL_FLIP_VERTICAL;
        } else {
            // Negated because atan2 counts anticlockwise with y upward while SDL turns clockwise:
            // an edge rising 10 over 10 gives -45.
            angle = -std::atan2(bottomRight.y - bottomLeft.y, bottomRight.x - bottomLeft.x) * 180 / M_PI;
        }
        int textureWidth = 1, textureHeight = 1;
        if (texture)
            SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        float minU = 1, maxU = 0, minV = 1, maxV = 0;
        for (const Vertex& c : corners) {
            minU = std::min(minU, c.u);
            maxU = std::max(maxU, c.u);
            minV = std::min(minV, c.v);
            maxV = std::max(maxV, c.v);
        }
        // Scales the texture coordinates to whole pixels: in a sheet 1024 wide, u from 0.25 to
        // 0.375 gives x 256 and width 128. Rounding keeps a small float error from losing a pixel.
        const SDL_Rect source{static_cast<int>(std::lround(minU * textureWidth)),
                              static_cast<int>(std::lround(minV * textureHeight)),
                              static_cast<int>(std::lround((maxU - minU) * textureWidth)),
                              static_cast<int>(std::lround((maxV - minV) * textureHeight))};
        // A copy takes a single tint, so the first corner's colour is used for the whole sprite.
        const Color4B& color = corners[0].color;
        copies_.push_back(Copy{texture, plainBlendOf(owner, blend, color), SDL_Color{color.r, color.g, color.b, color.a}, source,
                               SDL_FRect{centreX - width / 2, centreY - height / 2, width, height}, angle,
                               static_cast<SDL_RendererFlip>(flip)});
        return true;
    }

    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
    std::vector<Loose> loose_;
    // Counts triangles, not batches, so it can be far larger than the size of loose_.
    std::size_t looseTriangles_ = 0;
};

bool touchOpen(LevelViewer& scene)
{
    return scene.session.canTouch && !scene.session.specialTouch && scene.session.state == GameState::GAMESTATE_GAMING;
}

// Turns a cell index into the world position that the touch dispatcher is given.
Vec2 screenPoint(LevelViewer& scene, int index)
{
    return scene.convertToWorldSpace(
        Vec2{static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))});
}

// One level on screen as `vemko --level N` shows it, frozen at a moment: settled, or a quarter
// of a second into the cascade of the board's hinted swap.
struct LevelOnScreen {
    // Declared first, so the stage is set up before the renderer and scene and destroyed after
    // them.
    SimulationStage stage{SimulationStage::Setup{VEMKO_ASSET_DIR, {}}};
    std::unique_ptr<Renderer> renderer = Renderer::createHeadless(kWidth, kHeight);
    ScenePtr scene;

    LevelOnScreen(int level, bool cascading)
    {
        Director& director = Director::instance();
        renderer->attachToDirector();
        // Seeded before the level is built, so repeated runs draw the same random sequence and
        // measure a comparable board.
        gameRandom().seed(1);
        Helper::cacheResource();
        Helper::cacheMapResources();
        scene = LevelViewer::sceneForLevel(level);
        director.runWithScene(scene);
        LevelViewer& viewer = *LevelViewer::instance();
        director.runUntil([&] { return touchOpen(viewer); }, 60);
        if (cascading) {
            // If the board offers no hinted move, no touch is sent and the settled frame is
            // measured instead.
            if (const auto move = HintMove::find(viewer.leveldata())) {
                TouchDispatcher& touches = director.getTouchDispatcher();
                touches.touchBegan(screenPoint(viewer, move->first));
                touches.touchMoved(screenPoint(viewer, move->second));
                touches.touchEnded(screenPoint(viewer, move->second));
                // Counted from the release of the touch, so it includes the swap itself as well as
                // the start of the cascade.
                director.runFor(0.45);
            }
        }
        renderer->detachFromDirector();
    }
    // The constructor has normally detached already, so detachFromDirector must tolerate a second
    // call.
    ~LevelOnScreen() { renderer->detachFromDirector(); }

    // Draws without stepping the director, so every timed turn shows the same frozen moment.
    void drawFrame() { renderer->drawFrame(scene.get()); }
};

void BM_LevelFrame(benchmark::State& state)
{
    LevelOnScreen level(static_cast<int>(state.range(0)), state.range(1) != 0);
    SpriteRecorder sprites(level.renderer->getSdlRenderer());
    // Fills the recorder once, before timing; without it the baseline would have nothing to copy.
    level.scene->visit(sprites, AffineTransform::identity(), 255);
    // One untimed draw takes the first-use costs, and the call counter is then reset so that this
    // draw isn't counted.
    level.drawFrame();
    level.renderer->getDrawContext().resetGeometryCalls();
    bench::timeInTurns(
        state, [&] { level.drawFrame(); }, [&] { sprites.drawPlain(); }, 1, 1.3);
    // Relies on the counters that timeInTurns leaves in the state, so it must follow it. A
    // baseline of 2000 us at ratio 1.2 gives 2.4 ms against the goal of 4.
    bench::reportGoal(state, "frame_ms", state.counters["baseline_us"] * state.counters["ratio"] / 1000, 4);
    state.counters["sprites"] = static_cast<double>(sprites.spriteCount());
    state.counters["loose_triangles"] = static_cast<double>(sprites.looseTriangles());
    state.counters["sdl_calls"] =
        level.renderer->getDrawContext().getGeometryCalls() / static_cast<double>(state.iterations());
}
// Level 60: holes, transporters, drop holes and blocks under the board's clipping node; level
// 14: a board of gaps and ice.
BENCHMARK(BM_LevelFrame)
    ->ArgNames({"level", "cascade"})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({14, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
