/*
 * Drives particle systems on the Director's simulated clock and checks how many particles live,
 * what they draw and whether the system is still in its scene. The fixture seeds the game's random
 * numbers and runs its scene under a reset Director before each test, so results depend on neither
 * real time nor an earlier test's draws. The loading tests write definitions and pictures into an
 * AssetFolder and read them back, including data that must be refused. The last suite runs one
 * test body for two position types.
 */
#include "AssetFolder.h"
#include "RenderFixture.h"

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleTexture.h"
#include "platform/services/Crypto.h"

#include <zlib.h>

namespace platform::testing {
namespace {

std::string gzip(const std::string& bytes) {
  z_stream stream{};
  // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
  // own.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // One deflate call with Z_FINISH must fit the whole result. compressBound reckons with zlib's
  // smaller wrapper, so the extra 64 bytes leave room for gzip's.
  std::string out(compressBound(static_cast<uLong>(bytes.size())) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

class ParticleTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    gameRandom().seed(7);
    Director::instance().reset();
    Director::instance().useSimulatedClock();
    Director::instance().runWithScene(scene_);
  }
  void TearDown() override { Director::instance().reset(); }

  // Emits 20 a second for half a second, so 10 particles in all, well under the maximum of 100.
  // With a life of one second the last dies about 1.5 seconds after the start. Start and end
  // colours are the same red, so pixel checks don't depend on a particle's age.
  static ParticleDefinition burst() {
    ParticleDefinition d;
    d.maxParticles = 100;
    d.duration = 0.5f;
    d.emissionRate = 20;
    d.life = 1;
    d.startSize = 10;
    d.speed = 40;
    d.angleVariance = 180;
    d.startColor = {1, 0, 0, 1};
    d.endColor = {1, 0, 0, 1};
    return d;
  }

  AssetFolder assets_;
};

TEST_F(ParticleTest, EmitsAgesAndRemovesItselfOnTheSimulatedClock) {
  ParticleSystemPtr system = ParticleSystem::createWithDefinition(burst());
  system->setAutoRemoveOnFinish(true);
  system->setPosition(50, 50);
  scene_->addChild(system);
  // A quarter second at 20 a second gives 5 particles; the tolerance of 1 allows for where the
  // frames fall.
  Director::instance().runFor(0.25);
  EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 5, 1);
  EXPECT_TRUE(system->isActive());
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kRed, 120));  // the fresh particles sit near the emitter
  // Now at 0.55 s: past the duration of 0.5, but before the first particle reaches its life of 1,
  // so all 10 are still there.
  Director::instance().runFor(0.3);
  EXPECT_FALSE(system->isActive());
  const std::size_t emitted = system->getParticleCount();
  EXPECT_NEAR(static_cast<double>(emitted), 10, 1);
  // Now at 1.15 s: the earliest particles have died and the later ones live on, which must keep
  // the system in the scene although it no longer emits.
  Director::instance().runFor(0.6);
  EXPECT_LT(system->getParticleCount(), emitted);  // the first ones died after their second
  EXPECT_EQ(system->getParent(), scene_.get());
  // Now at 1.75 s, past the 1.5 at which the last particle dies; with none left the system leaves
  // its parent.
  Director::instance().runFor(0.6);
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleTest, StopAndResetAndMaximum) {
  ParticleDefinition d = burst();
  // With a duration of -1 the emitter runs until it is stopped. In 0.2 s a rate of 1000 would give
  // 200 particles, so a count of 30 shows the maximum holding.
  d.duration = -1;
  d.emissionRate = 1000;
  d.maxParticles = 30;
  ParticleSystemPtr system = ParticleSystem::createWithDefinition(d);
  scene_->addChild(system);
  Director::instance().runFor(0.2);
  EXPECT_EQ(system->getParticleCount(), 30u);
  system->stopSystem();
  // Longer than one life, so whatever was alive at the stop has died and nothing has replaced it.
  Director::instance().runFor(1.1);
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_EQ(system->getParent(), scene_.get());  // no auto-remove
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  Director::instance().runFor(0.1);
  EXPECT_GT(system->getParticleCount(), 0u);
}

// A finished system waits without being stepped; told afterwards to remove itself, it does at the
// next frame.
TEST_F(ParticleTest, AFinishedSystemToldToRemoveItselfGoes) {
  ParticleSystemPtr system = ParticleSystem::createWithDefinition(burst());
  scene_->addChild(system);
  Director::instance().runFor(3);
  ASSERT_FALSE(system->isActive());
  ASSERT_EQ(system->getParticleCount(), 0u);
  EXPECT_EQ(system->getParent(), scene_.get());
  system->setAutoRemoveOnFinish(true);
  Director::instance().runFor(0.05);
  EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  auto positionsAfterRun = [this] {
    // Seeding inside the lambda starts both runs from the same random state; the fixture's seed
    // alone would serve just the first.
    gameRandom().seed(99);
    ParticleSystemPtr system = ParticleSystem::createWithDefinition(ParticleSystem::explosionDefinition());
    scene_->addChild(system);
    Director::instance().runFor(0.3);
    render();
    // Taken out after drawing, so the first run's particles don't show in the second run's
    // picture. The local pointer keeps the system alive for the count below.
    system->removeFromParent();
    std::vector<int> row;
    for (int x = 0; x < kWidth; x += 3) row.push_back(pixel(x, 5).r);
    return std::make_pair(system->getParticleCount(), row);
  };
  EXPECT_EQ(positionsAfterRun(), positionsAfterRun());
}

TEST_F(ParticleTest, DefinitionFileWithEmbeddedGzipTexture) {
  TexturePtr picture = solid(8, 8, kGreen);
  assets_.writePng("dot.png", picture->getSurface());
  // The texture is wrapped as the loader must unwrap it: PNG bytes, gzipped, then written as
  // base64 text.
  const std::string embedded = Crypto::base64Encode(gzip(assets_.read("dot.png")));
  assets_.write("fx/spark.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
      <key>maxParticles</key><integer>10</integer><key>duration</key><real>-1</real>
      <key>particleLifespan</key><real>1</real><key>startParticleSize</key><real>8</real>
      <key>sourcePositionx</key><real>30</real><key>sourcePositiony</key><real>40</real>
      <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
      <key>textureImageData</key><string>)" + embedded + "</string></dict></plist>");
  ParticleSystemPtr system = ParticleSystem::create("fx/spark.plist");
  ASSERT_TRUE(system);
  EXPECT_EQ(system->getPosition(), (Vec2{30, 40}));
  EXPECT_EQ(system->getBlendFunc(), BlendFunc::Additive);
  ASSERT_TRUE(system->getTexture());
  EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
  // The file gives no emission rate, so it is derived: 10 particles over a lifespan of 1 second
  // make 10 a second.
  EXPECT_EQ(system->definition().emissionRate, 10);
  EXPECT_FALSE(ParticleSystem::create("fx/absent.plist"));
}

// Definitions are read once per file: the same name in another folder is another file.
TEST_F(ParticleTest, DefinitionsAreKeptByFileNotByName) {
  auto definition = [](int count) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>maxParticles</key><integer>" +
           std::to_string(count) + "</integer><key>duration</key><real>-1</real></dict></plist>";
  };
  assets_.write("fx/kept.plist", definition(12));
  ASSERT_TRUE(ParticleSystem::create("fx/kept.plist"));
  EXPECT_EQ(ParticleSystem::create("fx/kept.plist")->definition().maxParticles, 12);
  {
    // While this second folder exists its file is the one found under the shared name, so the 12
    // already read must not be returned. Once the block ends and the folder is gone, the first
    // file answers again.
    AssetFolder front;
    front.write("fx/kept.plist", definition(34));
    ASSERT_TRUE(ParticleSystem::create("fx/kept.plist"));
    EXPECT_EQ(ParticleSystem::create("fx/kept.plist")->definition().maxParticles, 34);
  }
  EXPECT_EQ(ParticleSystem::create("fx/kept.plist")->definition().maxParticles, 12);
  // A failed read must not be remembered: the same path loads as soon as its content is a
  // definition.
  assets_.write("fx/late.plist", "not yet a definition");
  EXPECT_FALSE(ParticleSystem::create("fx/late.plist"));
  assets_.write("fx/late.plist", definition(5));
  ASSERT_TRUE(ParticleSystem::create("fx/late.plist"));
  EXPECT_EQ(ParticleSystem::create("fx/late.plist")->definition().maxParticles, 5);
}

TEST_F(ParticleTest, TextureByFileBesideTheDefinitionAndBadData) {
  assets_.writePng("fx/star.png", solid(4, 4, kWhite)->getSurface());
  ParticleDefinition byFile;
  // The name is looked up beside the definition: star.png named by fx/a.plist is fx/star.png. The
  // definition file itself is never written, as its path is all that matters here.
  byFile.textureFileName = "star.png";
  EXPECT_EQ(ParticleTexture::load(byFile, "fx/a.plist")->getPixelsWide(), 4);
  ParticleDefinition broken;
  broken.textureImageData = "!!!!";
  EXPECT_FALSE(ParticleTexture::load(broken, "fx/a.plist"));
  EXPECT_FALSE(ParticleTexture::inflate("definitely not gzip"));
  // The cap counts inflated bytes: 5000 equal letters compress to far fewer than 100, yet are
  // refused for what they unpack to.
  EXPECT_FALSE(ParticleTexture::inflate(gzip(std::string(5000, 'x')), 100));  // over the cap
  EXPECT_EQ(ParticleTexture::inflate(gzip("abc")), "abc");
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

class ParticlePositionTest : public ParticleTest,
                             public ::testing::WithParamInterface<ParticleDefinition::PositionType> {};

TEST_P(ParticlePositionTest, FreeParticlesStayWhereTheyWereEmittedGroupedOnesFollow) {
  ParticleDefinition d = burst();
  // Without speed the particles stay on the emitter, so a single pixel tells where they are. 200 a
  // second for 0.1 s gives about 20 of them, all still alive when drawn at 0.2 s.
  d.speed = 0;
  d.duration = 0.1f;
  d.emissionRate = 200;
  d.positionType = GetParam();
  ParticleSystemPtr system = ParticleSystem::createWithDefinition(d);
  system->setPosition(20, 50);
  scene_->addChild(system);
  Director::instance().runFor(0.2);  // emitted at x 20, then stopped
  // The clock does not run again before the drawing, so any difference comes from how the
  // particles are placed relative to the moved system.
  system->setPosition(80, 50);
  render();
  const bool free = GetParam() == ParticleDefinition::PositionType::Free;
  EXPECT_EQ(isColor(pixel(20, 50), kRed, 60), free);
  EXPECT_EQ(isColor(pixel(80, 50), kRed, 60), !free);
}

INSTANTIATE_TEST_SUITE_P(Types, ParticlePositionTest,
                         ::testing::Values(ParticleDefinition::PositionType::Free,
                                           ParticleDefinition::PositionType::Grouped));

}  // namespace
}  // namespace platform::testing
