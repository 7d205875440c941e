// Loading, as a player waits for it.
// - The title: the game started as a whole process, `vemko --headless --time 0.05` (three frames:
//   the loading scene, its callback caching the shared sheets, the title's first frame), beside
//   the same process drawing no frame at all. Goal: the title's first frame within 300 ms.
// - A level, beyond the title: in process, from nothing cached, the way `vemko --level N` goes.
//   Untimed, the title's part: the shared sheets and the title's screen. Timed: the title-to-map
//   caching, the level scene entered and its first frame drawn by the software renderer as the
//   game draws it (every picture it shows decoded and uploaded on the way).
//   Baseline: the same again with the pictures already decoded. Goal: within 50 ms. Beside it,
//   the time until the board has come in and takes touches, and how many pixels the pictures
//   drawn until then hold.
#include "BenchTurns.h"

#include "engine/ui/XBatchAnimationLoader.h"
#include "platform/core/Director.h"
#include "platform/core/DrawContext.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "script/level/LevelViewer.h"
#include "script/level/sim/SimulationStage.h"
#include "script/meta/StartScene.h"
#include "script/shell/Helper.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <chrono>
#include <string>
#include <unordered_set>
#include <vector>

extern char** environ;

using namespace platform;

namespace {

struct ProcessRun {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

ProcessRun runGame(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), VEMKO_GAME);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    ProcessRun run;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void BM_TitleFirstFrame(benchmark::State& state)
{
    const std::string assets = VEMKO_ASSET_DIR;
    ProcessRun title;
    bool failed = false;
    bench::timeInTurns(
        state,
        [&] {
            title = runGame({"--assets", assets, "--headless", "--time", "0.05"});
            failed = failed || !title.ok;
        },
        [&] { runGame({"--assets", assets, "--headless", "--time", "0"}); });
    if (failed)
        state.SkipWithError("the game did not start");
    bench::reportGoal(state, "title_ms", state.counters["baseline_us"] * state.counters["ratio"] / 1000, 300);
    state.counters["peak_MiB"] = title.peakMiB;
}
BENCHMARK(BM_TitleFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// Counts the pixels of the pictures a frame's visit draws, without decoding any.
class PictureCounter : public DrawContext {
public:
    void drawTriangles(const Texture* texture, std::span<const Vertex>, std::span<const int>, BlendFunc) override
    {
        if (texture && touched_.insert(texture).second)
            pixels_ += static_cast<double>(texture->getPixelsWide()) * texture->getPixelsHigh();
    }
    double pixels() const { return pixels_; }
    void drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             BlendFunc blend, const PixelRect&) override
    {
        drawTriangles(texture, vertices, indices, blend);
    }

private:
    std::unordered_set<const Texture*> touched_;
    double pixels_ = 0;
};

bool touchOpen(LevelViewer& scene)
{
    return scene.session.canTouch && !scene.session.specialTouch && scene.session.state == GameState::GAMESTATE_GAMING;
}

void forgetPictures()
{
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAllTextures();
    AnimationCache::instance().removeAll();
    // The loader remembers the sets it cut into the animation cache; it must cut them again.
    XBatchAnimationLoader::instance().reset();
}

struct LevelLoadTimes {
    double shown = 0;     // until the level's first frame is drawn
    double playable = 0;  // until its board has come in and takes touches
};

void BM_LevelLoad(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    std::unique_ptr<Renderer> renderer = Renderer::createHeadless(540, 960);
    int frames = 0;
    double drawnMpx = 0;
    auto load = [&](bool cold) {
        const auto stage = std::make_unique<SimulationStage>(SimulationStage::Setup{VEMKO_ASSET_DIR, {}});
        Director& director = Director::instance();
        if (cold)
            forgetPictures();
        Helper::cacheResource();
        Helper::setSceneModule(Helper::SceneKind::Game, LevelViewer::sceneModule());
        StartScene::getScene();
        const ScenePtr before = director.getRunningScene();
        bool levelDrawn = false;
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        PictureCounter counter;
        director.setPhaseHook(FramePhase::Render, [&] {
            if (const ScenePtr& scene = director.getRunningScene()) {
                scene->visit(counter, AffineTransform::identity(), 255);
                renderer->drawFrame(scene.get());
                levelDrawn = levelDrawn || scene != before;
            }
        });
        Helper::cacheMapResources();
        Helper::enterGameScene(level);
        const double startTime = director.now();
        LevelLoadTimes times;
        director.runUntil([&] { return levelDrawn; }, 60);
        times.shown = elapsed();
        director.runUntil([] { return LevelViewer::instance() && touchOpen(*LevelViewer::instance()); }, 60);
        times.playable = elapsed();
        frames = static_cast<int>((director.now() - startTime) * 60 + 0.5);
        director.setPhaseHook(FramePhase::Render, {});
        StartScene::resetInstance();
        if (cold)
            drawnMpx = counter.pixels() / 1e6;
        return times;
    };
    LevelLoadTimes coldTotal;
    LevelLoadTimes warmTotal;
    for (auto _ : state) {
        const LevelLoadTimes cold = load(true);
        const LevelLoadTimes warm = load(false);
        coldTotal.shown += cold.shown;
        coldTotal.playable += cold.playable;
        warmTotal.shown += warm.shown;
        state.SetIterationTime(cold.shown);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["baseline_us"] = warmTotal.shown / iterations * 1e6;
    state.counters["ratio"] = coldTotal.shown / warmTotal.shown;
    bench::reportGoal(state, "load_ms", coldTotal.shown / iterations * 1000, 50);
    // Beside it, the intro until the board takes touches: it plays for seconds whatever the machine.
    state.counters["playable_ms"] = coldTotal.playable / iterations * 1000;
    state.counters["frames"] = frames;
    // The pixels of every picture drawn until then, four bytes each once decoded.
    state.counters["drawn_Mpx"] = drawnMpx;
    forgetPictures();
}
BENCHMARK(BM_LevelLoad)
    ->ArgName("level")
    ->Arg(60)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
