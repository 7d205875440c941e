#pragma once

#include "script/level/BoardBackdrop.h"
#include "script/level/BoardEffects.h"
#include "script/level/LevelDisplay.h"
#include "script/level/LevelFeatureHosts.h"
#include "script/level/LevelResults.h"
#include "script/level/LevelSession.h"
#include "script/level/LevelSnapshot.h"
#include "script/level/LevelTuning.h"
#include "script/level/ObstacleTiming.h"
#include "script/level/ObstacleViews.h"
#include "script/level/PieceViews.h"
#include "script/level/SceneBoosterHost.h"
#include "script/level/TargetTasks.h"
#include "script/level/TouchInput.h"
#include "script/level/TurnResolver.h"
#include "script/level/play/LevelPlay.h"
#include "script/level/play/PlayBoardHost.h"
#include "script/level/play/PlayHandOffs.h"

#include "engine/LayerExtend.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "script/board/Board.h"
#include "script/board/BoardEventBridge.h"
#include "script/board/GridController.h"
#include "script/board/LevelLoader.h"
#include "script/board/LevelViewerInterface.h"
#include "script/features/LevelFeatures.h"
#include "script/features/LevelScreen.h"
#include "script/shell/Helper.h"

#include <map>
#include <memory>
#include <string>

// The level scene: the board layer on which a level is played, inside the level screen; one
// instance for the whole run. It is the face that the rest of the game, the board rules and the
// board's play call, and it has the parts that do the work: the board's ground (backdrop), the
// piece and obstacle views, the effects, the target tasks, the sounds and display, the turn
// resolver, the results, the touch input, and the features around the board (LevelFeatures).
// It builds them once and runs a level from its load to its end (playLevel).
class LevelViewer : public LayerExtend<platform::Layer>,
                    public LevelScreen,
                    public LevelViewerInterface,
                    public PlayBoardHost,
                    public PlayHandOffs {
public:
    using Cells = std::vector<int>;

    // ---- The one instance ----
    static platform::ScenePtr getScene();
    // The layout root; built once.
    static platform::NodePtr create();
    static std::shared_ptr<LevelViewer> instance();
    // The instance's level; none while no level scene exists (what error reports carry).
    static std::optional<int> instanceLevel();
    // Enters the level scene for one level at once (the command line's level flag).
    static platform::ScenePtr sceneForLevel(int level);
    static void play();
    // What scene switching needs of the level scene.
    static Helper::SceneModule sceneModule();
    static int getThisLevelCoin(int stars);

    // Where level files come from; the search paths unless a test gives its own.
    static void setLevelReader(LevelLoader::Reader reader);
    // The level-jump buttons exist only when switched on before the scene is built (development).
    static void setLevelJumpEnabled(bool enabled);
    // For tests: drops the instance, so the next getScene builds a new one.
    static void resetInstance();

    static inline platform::ScenePtr SceneInstance;
    static inline platform::NodePtr UILayer;

    LevelViewer() = default;
    ~LevelViewer() override;

    // ---- LevelScreen: what the features get of the screen ----
    platform::Node* layoutObject(const std::string& name) const override;
    platform::Node& uiLayer() override { return *UILayer; }
    platform::Node& boardLayer() override { return *this; }
    int currentLevel() const override { return session.level; }
    std::function<void()> forThisLevel(std::function<void()> continuation) override;
    // Text shown by a label object.
    std::string labelText(const std::string& name) const;
    // Clicks a level-jump button; false when the button does not exist.
    bool clickLevelJump(const std::string& button);

    // What the level shows now, for readers outside the scene.
    LevelSnapshot snapshot() const;
    // The parts of the snapshot a reader asks for every frame, without copying the board.
    LevelSnapshot::Outcome outcome() const;
    bool takesSwap() const;
    void enterBackground();
    // A start of play: loads the level and resets every part for it.
    void playLevel();
    bool isTouchingViewer() const { return session.specialTouch; }
    void cancelHint() override;

    // ---- The level's state, tuning and parts ----
    LevelSession session;
    LevelTuning tuning;
    LevelFeatures features;
    std::unique_ptr<Board> board_;
    std::unique_ptr<LevelLoader> levelLoader;
    std::unique_ptr<GridController> controller;
    std::unique_ptr<BoardBackdrop> backdrop;
    std::unique_ptr<BoardEffects> effects;
    std::unique_ptr<TargetTasks> tasks;
    std::unique_ptr<ObstacleViews> obstacleViews;
    std::unique_ptr<PieceViews> pieces;
    std::unique_ptr<LevelDisplay> display;
    std::unique_ptr<LevelPlay> play_;
    std::unique_ptr<ObstacleTiming> timing;
    std::unique_ptr<TurnResolver> resolver;
    std::unique_ptr<LevelResults> results;
    std::unique_ptr<TouchInput> touch;
    std::unique_ptr<SceneBoosterHost> boosterHost_;
    std::unique_ptr<LevelFeatureHosts> featureHosts_;

    // ---- What the board rules call (LevelViewerInterface), handed to the parts ----
    void setCanTouch(bool value) override { session.canTouch = value; }
    void moveSmallStep(int first, int second) override { touch->moveSmallStep(first, second, std::nullopt); }
    void swapBegan(int first, int second, Board&) override { touch->swapBegan(first, second); }
    void swapRollback(int first, int second, Board&) override { touch->swapRollback(first, second); }
    void matchComplete(Board&) override { resolver->matchComplete(); }
    void postHint() override { play_->hint().postHint(); }
    void addGingerbreadMoves() override { timing->addGingerbreadMoves(); }
    void addMouseMoves() override { timing->addMouseMoves(); }
    void addMatch5Count() override { tasks->addMatch5Count(); }
    bool isNeedFlyJewelInGameScene() override { return tasks->isNeedFlyJewelInGameScene(); }
    void jewelFly(double x, double y) override { features.hud.jewelFly(x, y); }
    void showCombineChess(int cell) override { effects->showCombineChess(cell); }
    void removeOneChess(int cell, Board&, int removalType) override;
    void combineMoveToOneChess(int target, const Cells& cells) override;
    void createChessIntoView(int cell, int pieceId) override { pieces->placeChessIntoView(cell, pieceId); }
    void changeToSpecial(int cell, SpecialKind kind, Board&) override;
    void changeToNormal(int cell, Board&) override;
    void doTask(int targetId, int cell, FlyIcon icon) override;
    void playEffectSound(std::string_view file) override { display->playSound(file); }
    void playMatchLxLEffect(int cell) override { effects->playMatchLxLEffect(cell); }
    void setMatchLxL(int cell, bool marked) override { pieces->setMatchLxL(cell, marked); }
    void playColorClearEffects(const Cells& cells, std::function<void()> continuation) override
    {
        effects->playColorClearEffects(cells, std::move(continuation));
    }

    // ---- What the board's play calls of the board (PlayBoardHost) ----
    Board& leveldata() override { return *board_; }
    PlayState& playState() override { return session; }
    int getContinueMatchTime() override { return controller->getContinueMatchTime(); }
    void autoMatch() override { controller->autoMatch(leveldata()); }
    void doMatchComplete() override { resolver->doMatchComplete(); }

    // ---- What the board's play hands over (PlayHandOffs), to the resolver ----
    void playShuffleNotice(std::function<void()> onEnd) override { resolver->playShuffleNotice(std::move(onEnd)); }
    void failShuffle() override { resolver->failShuffle(); }
    void playFailAnimation(std::function<void()> onEnd) override { resolver->playFailAnimation(std::move(onEnd)); }
    void gameOver() override { resolver->gameOver(); }
    bool showBuyMoves() override { return resolver->showBuyMoves(); }
    bool showBuyGinger(const std::string& animationName) override { return resolver->showBuyGinger(animationName); }
    bool showBuyCancelBoom() override { return resolver->showBuyCancelBoom(); }
    void reportEvent(const std::string& name) override { resolver->reportEvent(name); }

    void updateMoveTimes(int moves, bool animate) { display->updateMoveTimes(moves, animate); }

protected:
    void onNodeEnter() override;
    void onNodeExit() override;
    bool onTouchBegan(float x, float y) override { return touch->began(x, y); }
    void onTouchMove(float x, float y) override { touch->moved(x, y); }
    void onTouchEnd(float x, float y) override { touch->ended(x, y); }

private:
    void build();
    void buildScreen();
    void buildParts();
    void registerEvents();
    void cancelEvent();
    void emptyBoard();
    void resetUI();
    void playEnterAnimation();
    void startPlay();
    Chess::Sizes pieceSizes() const;
    platform::Node& object(const std::string& name) const;

    std::unique_ptr<BoardEventBridge> bridge_;
    std::map<std::string, platform::NodePtr> objects_;
};
