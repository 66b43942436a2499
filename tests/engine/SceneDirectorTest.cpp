/*
 * Drives scene changes through the director by hand, one frame at a time, and checks when a
 * requested scene replaces the current one. Requests only queue up; applyRequests(), the last call
 * of a frame, carries them out, so code running within a frame keeps its scene until the end.
 * Registered builders put one journalling component into each scene, which shows when scenes wake
 * and go. A separate persistent scene holds what must outlive such changes, and director-wide
 * searches cover it too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneDirector.h"

namespace lumora::engine {
namespace {

class Probe : public Component {
  public:
    explicit Probe(std::vector<std::string>& journal) : _journal(journal) {}
    void awake() override { _journal.push_back(scene().name() + ".awake"); }
    void onDestroy() override { _journal.push_back(scene().name() + ".destroy"); }

  private:
    std::vector<std::string>& _journal;
};

class SceneDirectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"First", "Loading", "Second"}) {
            // Runs at each load, not here. Capturing name copies only the pointer, which stays
            // good because it points to a string literal.
            director.registerScene(name, [this, name](Scene& scene) {
                scene.root().createChild(std::string("Obj") + name).addComponent<Probe>(journal);
            });
        }
    }
    // One frame of logic, then the frame boundary.
    void frame() {
        // The order matters: destroyed nodes are flushed after updates, tweens and timers have
        // run, and scenes are swapped last, when none of the frame's callbacks is still running.
        director.beginFrame(1.0 / 60.0);
        director.updateComponents(1.0f / 60.0f);
        director.advanceTweens();
        director.fireTimers();
        director.flushDestroyed();
        director.applyRequests();
    }
    // Must stay declared before director: members are destroyed in reverse order, and scenes torn
    // down with the director still log into the journal.
    std::vector<std::string> journal;
    SceneDirector director;
};

TEST_F(SceneDirectorTest, LoadSceneIsAppliedAtTheFrameBoundary) {
    director.loadScene("First");
    EXPECT_EQ(director.current(), nullptr);
    director.applyRequests();
    ASSERT_NE(director.current(), nullptr);
    EXPECT_EQ(director.current()->name(), "First");

    director.loadScene("Loading");
    EXPECT_EQ(director.current()->name(), "First") << "not mid-frame";
    frame();
    EXPECT_EQ(director.current()->name(), "Loading");
    // The old scene is destroyed before the new one wakes, so their components are never awake
    // side by side.
    EXPECT_EQ(journal, (std::vector<std::string>{"First.awake", "First.destroy", "Loading.awake"}));
}

TEST_F(SceneDirectorTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
    director.loadScene("First");
    director.applyRequests();
    director.loadScene("NoSuchScene");
    frame();
    EXPECT_EQ(director.current()->name(), "First");
    // A refused load still returns a handle, already done, so code that waits for it does not wait
    // forever.
    const auto load = director.loadSceneAsync("NoSuchScene");
    EXPECT_TRUE(load->isDone());
}

TEST_F(SceneDirectorTest, AsyncLoadIsHeldAtNinetyPercentUntilActivationIsAllowed) {
    director.loadScene("Loading");
    director.applyRequests();
    const auto load = director.loadSceneAsync("Second");
    // Set before the first frame() so that no frame boundary can swap the scene in.
    load->allowSceneActivation = false;
    EXPECT_LT(load->progress(), 0.9f);
    frame();
    EXPECT_GE(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    // Many further frames show that the hold does not run out by itself.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(director.current()->name(), "Loading");
    EXPECT_EQ(director.find("ObjSecond"), nullptr) << "a held scene is not visible yet";
    EXPECT_EQ(journal, std::vector<std::string>{"Loading.awake"}) << "held scenes do not wake";

    load->allowSceneActivation = true;
    EXPECT_EQ(director.current()->name(), "Loading") << "swaps only between frames";
    frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(director.current()->name(), "Second");
}

TEST_F(SceneDirectorTest, PersistentObjectsSurviveSceneChangesAndAreFoundAfterTheScene) {
    director.loadScene("First");
    director.applyRequests();
    Node& service = director.persistent().root().createChild("ObjSound");
    int fired = 0;
    director.persistent().timers().after(0.1, [&] { ++fired; });
    // Belongs to First, which is replaced at the end of the next frame, after 1/60 s and thus well
    // before the 0.1 s are up.
    director.current()->timers().after(0.1, [&] { ++fired; });
    director.loadScene("Second");
    frame();
    EXPECT_EQ(director.find("ObjSound"), &service);
    EXPECT_EQ(director.find("ObjFirst"), nullptr);
    // With the frame above this makes eleven frames, about 0.18 s, enough for a 0.1 s timer to
    // fire.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(fired, 1) << "only the application-level timer survives the change";
}

// A service that moves itself to the persistent root when it wakes, unless
// an earlier copy is already there.
class Service : public Component {
  public:
    Service(SceneDirector& director, int& instances) : _director(director), _instances(instances) {}
    // Reparents or destroys its own node while the scene is still waking its nodes, so that walk
    // must cope with the tree changing under it.
    void awake() override {
        if (_director.persistent().find("ObjService") == nullptr) {
            node().setParent(_director.persistent().root());
            ++_instances;
        } else {
            node().destroy();
        }
    }

  private:
    SceneDirector& _director;
    // Refers to a local of the test, while the moved service lives as long as the director; it may
    // therefore be used in awake() but not in a destroy hook.
    int& _instances;
};

TEST_F(SceneDirectorTest, ServiceMovedToThePersistentRootWhileWakingSurvivesAndStaysSingle) {
    int instances = 0;
    director.registerScene("WithService", [&](Scene& scene) {
        scene.root().createChild("ObjService").addComponent<Service>(director, instances);
        scene.root().createChild("ObjLocal");
    });
    director.loadScene("WithService");
    frame();
    Node* service = director.persistent().find("ObjService");
    ASSERT_NE(service, nullptr);
    director.loadScene("WithService");
    // Ends by loading the scene again, where the new copy wakes, finds the first service and marks
    // itself destroyed; the next frame() then passes through flushDestroyed().
    frame();
    frame();
    EXPECT_EQ(instances, 1);
    EXPECT_EQ(director.persistent().find("ObjService"), service);
    EXPECT_EQ(director.current()->find("ObjService"), nullptr) << "the second copy removed itself";
    // The neighbour node shows that the scene really was loaded and lost only its duplicate
    // service.
    EXPECT_NE(director.current()->find("ObjLocal"), nullptr);
}

}  // namespace
}  // namespace lumora::engine
