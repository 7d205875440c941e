#pragma once

#include "script/level/BoardSprite.h"
#include "script/level/Chess.h"
#include "script/level/ChessHost.h"
#include "script/level/LevelConstants.h"
#include "script/level/LevelTuning.h"
#include "script/level/ObstacleViews.h"
#include "script/level/SceneBoosterHost.h"
#include "script/level/play/LevelPlay.h"
#include "script/level/play/LevelPlayHost.h"
#include "script/level/BounceStar.h"
#include "script/level/ChessParticle.h"
#include "script/level/EffectPool.h"
#include "script/level/play/RayAnimationX.h"
#include "script/level/play/ScoreSprite.h"

#include "engine/LayerExtend.h"
#include "engine/ObjectPool.h"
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

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SoundGroup;

// The level scene: the board layer on which a level is played, inside the level screen. It owns
// the board records and the views of every cell, the turn control and the level's targets, takes
// the board-cycle events and runs a level from load to end. One instance for the whole run.
class LevelViewer : public LayerExtend<platform::Layer>,
                    public LevelViewerInterface,
                    public LevelPlayHost,
                    public ChessHost,
                    public LevelScreen {
public:
    using Cells = std::vector<int>;

    // ---- The one instance ----
    static platform::ScenePtr getScene();
    // The layout root; built once.
    static platform::NodePtr create();
    static std::shared_ptr<LevelViewer> instance();
    // Enters the level scene for one level at once (the command line's level flag).
    static platform::ScenePtr sceneForLevel(int level);
    static void play();
    // What scene switching needs of the level scene.
    static Helper::SceneModule sceneModule();
    static int getThisLevelCoin(int stars);
    static void OnboomExplosionCallBack();
    static void FailedByBoomExplosion();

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

    // ---- What the features get of the screen ----
    platform::Node* layoutObject(const std::string& name) const override;
    platform::Node& uiLayer() override { return *UILayer; }
    platform::Node& boardLayer() override { return *this; }
    int currentLevel() const override { return level; }
    // Runs a continuation only while the level it was made in still runs.
    std::function<void()> forThisLevel(std::function<void()> continuation) override;
    // Text shown by a label object.
    std::string labelText(const std::string& name) const;
    // Clicks a level-jump button; false when the button does not exist.
    bool clickLevelJump(const std::string& button);

    // The fields the board's play shares; the names below refer into it.
    PlayState playState_;

    // ---- Board and views ----
    std::unique_ptr<Board> board_;
    std::map<int, std::shared_ptr<Chess>> ChessBox;
    std::map<int, int>& colTop = playState_.colTop;
    platform::NodePtr crop;
    platform::NodePtr tileBatch;
    platform::NodePtr colorlineBatch;
    platform::NodePtr ornamentBatch;
    platform::NodePtr removeAnimationBatch;
    std::shared_ptr<ObjectPool<Chess>> chessPool;
    std::map<int, std::shared_ptr<BoardSprite>> ChessBoardBox;  // by place in the laying order
    std::map<int, std::shared_ptr<BoardSprite>> horizonBarrierBox;
    std::map<int, std::shared_ptr<BoardSprite>> verticleBarrierBox;
    using BoardSpritePool = std::shared_ptr<ObjectPool<BoardSprite>>;
    BoardSpritePool chessBoardPool;
    BoardSpritePool barrierPool;

    // ---- Level description ----
    int& moveTimes = playState_.moveTimes;
    int originalMoveTimes = 0;
    int boosterAddMoveTimes = 0;
    int reviveAddMoveTimes = 0;
    int& remainMoveTimes = playState_.remainMoveTimes;
    int chessBoardMoveType = 0;
    std::array<double, 3> starScore{};
    std::optional<LevelTarget> target;
    int ChessboardWidth = 0, ChessboardHeight = 0, ChessboardTop = 0, ChessboardBottom = 0;
    bool bottomHasDropHole = false;

    // ---- Turn control ----
    int level = 1;
    GameState& state = playState_.state;
    bool& canTouch = playState_.canTouch;
    bool& specialTouch = playState_.specialTouch;
    bool& chessMoved = playState_.chessMoved;
    int selectedChess1 = -1;
    int selectedChess2 = -1;
    bool& isHintDisable = playState_.isHintDisable;
    int& dropMode = playState_.dropMode;
    std::optional<int>& lastDropChess = playState_.lastDropChess;
    bool notReduceBoom = false;
    bool gameCompleteScoreShow = false;
    bool& hasInfected = playState_.hasInfected;
    bool& isRandomChange = playState_.isRandomChange;
    bool& isSwallowChess = playState_.isSwallowChess;
    bool& isGingerClimb = playState_.isGingerClimb;
    bool& isMouseMove = playState_.isMouseMove;
    bool& hasChocolateRemove = playState_.hasChocolateRemove;
    bool isAlreadyReduceBoom = true;

    // ---- Targets and scores ----
    std::map<int, int>& dropItemCountOnBoard = playState_.dropItemCountOnBoard;
    int& popupScore = playState_.popupScore;
    int& matchScore = playState_.matchScore;
    int match5CoinCount = 0;
    int transformLevel = 0;

    // ---- Obstacle timing ----
    int& gingerbreadMoves = playState_.gingerbreadMoves;
    int& mouseMoves = playState_.mouseMoves;
    int& totalMiceCount = playState_.totalMiceCount;
    double gingerClimbTime = 0;
    double mouseMoveTime = 0;

    // ---- Collaborators ----
    // Built once with the scene, started at every start of play (see LevelFeatures).
    LevelFeatures features;
    LevelTuning tuning;
    std::unique_ptr<LevelLoader> levelLoader;
    std::unique_ptr<GridController> controller;
    std::unique_ptr<LevelPlay> play_;
    std::unique_ptr<SceneBoosterHost> boosterHost_;

    // ---- Building and entering ----
    bool isTouchingViewer() const { return specialTouch; }
    void enterBackground();
    std::shared_ptr<Chess> placeChessIntoView(int index, int item);
    void setChessItem(int index, int item);
    void resetMatch5Coin();
    int getMatch5CoinCount() const { return match5CoinCount; }

    // ---- Touch and swap ----
    int convertToGridIndex(float x, float y) const;
    bool isTouched(float x, float y) const;
    bool isBlocked(int index) const;
    void moveSmallStep(int first, int second, std::optional<int> moving);
    void shakeChess(int index1, int index2, int moving);
    void shakeEdgeChess(int index, float x, float y);
    void doSmallMoveAction(int index, platform::Vec2 from, platform::Vec2 to);
    void executeSwap(int index1, int index2, double time);

    // ---- Level start ----
    void playLevel();
    void startPlay();
    void updateDropItem();
    void changeDropItemCount(int id, int change);
    void updateDropItemLabel(int id, bool countDown);
    void updateScore(int score) override;
    void playEnterAnimation();

    // ---- Turn resolver and outcomes ----
    void doMatchComplete(Board& board);
    void doMatchComplete() override { doMatchComplete(leveldata()); }
    bool checkDropItem(Board& board);
    std::pair<bool, int> reduceBoom(Board& board);
    void resetBoomToMax();
    void findCanExplosionBoom();
    void boomExplosion(int index);
    void gameOver() override;
    void gameComplete();
    bool isComplete() const;
    void buyMoves();
    void buyGinger(const std::string& animation);
    void buyCancelBoom();
    void continueGame();
    void setBasicMoves();
    void changeAllGingerToNormal();

    // ---- Results ----
    void showCompleteEndCartoon();
    void showCompleteDialog();
    void saveLevelScore(int levelNumber, int stars, int score);
    void openNextLevel();
    void setCurrentLevel(int levelNumber) { level = levelNumber; }
    void riseLevel() { ++level; }

    // ---- Counters and tasks ----
    void changeMoveTimes(int change, bool animate);
    // The wanted count of a target, as the board's slots hold it; 0 for no target.
    int targetCount(int id) const;
    int getMiceCount() const;
    bool generateGingerMan();
    void updateMoveTimes(int moves, bool animate) override;

    // ---- Removal, fall, hint and bonus: the board's play ----
    void sendMovechessEvent(double delay);
    void cancelEvent();
    bool tryRemoveExistsSpecialItem();
    void bounceTime();

    // ---- What the board rules call ----
    void setCanTouch(bool value) override { canTouch = value; }
    void moveSmallStep(int first, int second) override { moveSmallStep(first, second, std::nullopt); }
    void swapBegan(int first, int second, Board& board) override;
    void swapRollback(int first, int second, Board& board) override;
    void matchComplete(Board& board) override;
    void postHint() override { postHintFound(); }
    // False when no move exists: the shuffle is then on its way.
    bool postHintFound();
    void cancelHint() override;
    void addGingerbreadMoves() override;
    void addMouseMoves() override;
    void addMatch5Count() override;
    bool isNeedFlyJewelInGameScene() override { return level >= transformLevel; }
    void jewelFly(double, double) override {}
    void showCombineChess(int cell) override { particle->showCombineChess(*this, cell); }
    void removeOneChess(int cell, Board& board, int removalType) override;
    void combineMoveToOneChess(int target, const Cells& cells) override;
    void createChessIntoView(int cell, int pieceId) override { placeChessIntoView(cell, pieceId); }
    void changeToSpecial(int cell, SpecialKind kind, Board& board) override;
    void changeToNormal(int cell, Board& board) override;
    void doTask(int targetId, int cell, FlyIcon icon) override;
    void playEffectSound(std::string_view file) override;
    void playMatchLxLEffect(int cell) override;
    void setMatchLxL(int cell, bool marked) override;
    void playColorClearEffects(const Cells& cells, std::function<void()> continuation) override;

    // ---- What the piece views call ----
    platform::Node& spriteParentFor(const std::string& animation) override;
    platform::Node& removalBatch() override { return *removeAnimationBatch; }
    void doTask(int targetId, Chess& view, platform::NodePtr icon) override;
    void addColorLine(int cell, int direction) override;
    void collectRemovedPiece(int cell, Chess& view) override;
    void showParticle(const std::string& name, platform::Vec2 at) override;

    // ---- What the board's play calls ----
    Board& leveldata() override { return *board_; }
    PlayState& playState() override { return playState_; }
    int getContinueMatchTime() override { return controller->getContinueMatchTime(); }
    void autoMatch() override { controller->autoMatch(leveldata()); }
    bool hasChessView(int cell) override { return ChessBox.contains(cell); }
    void setChessViewItem(int cell, int pieceId) override;
    void removeChessView(int cell, double time, std::optional<int> removalType) override;
    void topRemoveChess(int cell) override;
    void moveChessView(int from, int to) override;
    void swapChessViews(int first, int second) override;
    void setBelongToTarget(int cell, bool belongs) override;
    bool isMatchLxL(int cell) override;
    void queueMoveTo(int cell, double x, double y, double time) override;
    void queueDropPop(int cell) override;
    void clearChessEvents(int cell) override;
    void setChessPosition(int cell, double x, double y) override;
    void getChessPosition(int cell, double& x, double& y) override;
    void setChessLook(int cell, ChessLook look, bool on) override;
    void removeBoomFont(int cell) override;
    void setChessVisible(int cell, bool visible) override;
    void flipChessX(int cell, bool flipped) override;
    std::string getCurAnimationName(int cell) override;
    void runClimbGinger(int cell) override;
    void runMouseMove(int cell) override;
    void randomChangeView(int cell, int newId) override;
    void hintChess(int cell, bool on) override;
    void combineMoveToTarget(int cell, double time, double x, double y) override;
    void queueSpriteScale(int cell, double delay, double time, bool grow) override;
    void setSpriteScaleZero(int cell) override;
    // Obstacle views: the obstacle view pools and boxes (ObstacleViews).
    void removeLockView(int cell) override { obstacleViews->removeLock(cell); }
    bool hasIceView(int cell) override { return obstacleViews->IceBox.contains(cell); }
    void removeIceView(int cell) override { obstacleViews->removeIce(cell); }
    void placeOneLayerIce(int cell) override { obstacleViews->placeOneLayerIce(cell); }
    void flyIceToTarget(int cell) override;
    bool hasGrassView(int cell) override { return obstacleViews->GrassBox.contains(cell); }
    void removeGrassView(int cell) override { obstacleViews->removeGrass(cell); }
    void placeOneLayerGrass(int cell) override { obstacleViews->placeOneLayerGrass(cell); }
    bool hasChocolateView(int cell) override { return obstacleViews->ChocolateBox.contains(cell); }
    void removeChocolateView(int cell) override { obstacleViews->removeChocolate(cell); }
    void placeGrowingChocolate(int cell) override { obstacleViews->placeGrowingChocolate(cell); }
    void showTransporterAnimation(int sender, int receiver) override
    {
        obstacleViews->showTransporterAnimation(sender, receiver);
    }
    double runSwallowAnimation(int cell, std::function<void()> onEnd) override
    {
        return obstacleViews->runSwallowAnimation(cell, forThisLevel(std::move(onEnd)));
    }
    void setSwallowStage(int cell, std::optional<int> counter) override { obstacleViews->setSwallowStage(cell, counter); }
    // ---- Obstacle views ----
    std::unique_ptr<ObstacleViews> obstacleViews;
    void makeObstacleViews();
    // One unit of a target reported by a removed obstacle view.
    void countObstacleTarget(int targetId);
    // The collect sound now, the slot's label when the unit arrives.
    void showTargetUnit(int targetId);
    // ---- end of obstacle views ----
    double gingerClimbDuration() override { return gingerClimbTime; }
    double mouseMoveDuration() override { return mouseMoveTime; }
    void playMatchLEffect(int cell) override;
    void showLxLRemove(int cell) override;
    void playMouseEffect(int cell) override;
    void addColorLine(int cell, const std::string& frame, int direction) override;
    void flyBonusStar(double fromX, double fromY, double toX, double toY, double time,
                      std::function<void()> onLand) override;
    void getMoveLabelInBoard(double& x, double& y) override;
    void playSound(std::string_view file) override { playEffectSound(file); }
    void playRemoveSound() override;
    void playLandSound() override;
    void popScore(int score, double x, double y, PlayState::PopColor color) override;
    void raiseTarget(int pieceId) override;
    void playShuffleNotice(std::function<void()> onEnd) override;
    void failShuffle() override { features.dialogs.failShuffle(); }
    void playFailAnimation(std::function<void()> onEnd) override { features.mascot.playFail(forThisLevel(std::move(onEnd))); }
    bool showBuyMoves() override;
    bool showBuyGinger(const std::string& animationName) override;
    bool showBuyCancelBoom() override;
    void reportEvent(const std::string& name) override { features.services.report(name, ""); }
    unsigned levelRun() const { return levelRun_; }

    // ---- Effects ----
    std::unique_ptr<EffectPool> effect;
    std::unique_ptr<ChessParticle> particle;
    std::shared_ptr<ScoreSprite::Pool> scoreSpritePool;
    ScoreSprite::ScoreBox ScoreBox;
    std::shared_ptr<BoardViewPool<RayAnimationX>> rayAnimationXPool;
    std::shared_ptr<BoardViewPool<BounceStar>> bounceStarPool;
    // Plays a lent effect on the cell's centre and gives it back when it ends.
    void matchSingleEffect(int cell, const EffectPool::Animation& animation, EffectPool::GiveBack giveBack);
    // One effect per listed cell; when the last listed cell's effect ends, all go back and onEnd
    // runs once. An empty list plays nothing and never calls onEnd.
    void matchMultiEffect(EffectPool::GiveBack giveBack, std::function<void()> onEnd, const Cells& cells,
                          EffectPool::Take take);

protected:
    void onNodeEnter() override;
    void onNodeExit() override;
    bool onTouchBegan(float x, float y) override;
    void onTouchMove(float x, float y) override;
    void onTouchEnd(float x, float y) override;
    // A cancelled touch lets go of the board as an ended one does, and places nothing.
    void onTouchCancelled();

private:
    void build();
    void buildScreen();
    void setChessBoardSize(float width, float height);
    void createPool();
    void addPieceBatches();
    void registerEvents();
    void setChessboardToCenter();
    void emptyBoard();
    void placeLoadedViews();
    void layBackground();
    void makeBoardSpritePool(BoardSpritePool LevelViewer::*which, int count);
    void resetUI();
    void playPraise(const std::string& frame, const std::string& sequence, bool complete);
    void afterOffer(LevelDialogs::Offer offer, bool bought);
    std::function<void(bool)> offerClosed(LevelDialogs::Offer offer);
    platform::Vec2 cellCentre(int index) const;
    // Lowers a target's wanted count by one (not below 0), in the slot and in the board's copy.
    void lowerTarget(int id);

    std::unique_ptr<BoardEventBridge> bridge_;
    std::map<std::string, platform::NodePtr> objects_;
    std::string praiseFrame_;
    std::shared_ptr<SoundGroup> landSound_;
    std::shared_ptr<SoundGroup> removeSound_;
    platform::TimerId hintTimer_ = 0;
    unsigned levelRun_ = 0;

    // ---- Effects ----
    void createEffectPools();
    // Takes every effect still shown off the board, back to its pool (the board is emptied).
    void clearEffects();
    StrokeTTFFontPtr scoreLabelSample_;
};
