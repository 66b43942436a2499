/*
 * Builds small node trees in memory and checks how lookup, visibility, destruction, reparenting,
 * component hooks and templates behave. The tree tests share one fixture whose repeated names make
 * the search order visible, and whose scene is never activated. The component and template tests
 * build their own scenes and have a component write each hook call into a journal, so that a
 * single vector comparison proves both which hooks ran and in what order. Nodes belong to their
 * scene, and the raw pointers held by the tests are good only until a destroyed node is flushed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace lumora::engine {
namespace {

// Canvas
// ├── Header
// │   └── txtTitle
// ├── Dialog (hidden)
// │   ├── txtTitle        (second of that name, deeper in draw order)
// │   └── btnOk
// └── btnOk
class NodeTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Node& canvas = scene.root().createChild("Canvas");
        canvas.createChild("Header").createChild("txtTitle").setText("header");
        Node& dialog = canvas.createChild("Dialog");
        // Hidden before its children are added: the lookup tests then also show that a search goes
        // into inactive subtrees.
        dialog.setActive(false);
        dialog.createChild("txtTitle").setText("dialog");
        dialog.createChild("btnOk");
        canvas.createChild("btnOk");
    }
    Scene scene{"Test"};
};

TEST_F(NodeTreeTest, FindIsDepthFirstInDrawOrderAndReturnsTheFirstMatch) {
    Node* title = scene.find("txtTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->label->text, "header");
    Node* ok = scene.find("btnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->parent()->name(), "Dialog") << "depth first reaches Dialog's child first";
    EXPECT_EQ(scene.find("nothing"), nullptr);
}

TEST_F(NodeTreeTest, FindChildLooksOnlyAtDirectChildren) {
    Node* canvas = scene.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->findChild("txtTitle"), nullptr);
    ASSERT_NE(canvas->findChild("btnOk"), nullptr);
    EXPECT_EQ(canvas->findChild("btnOk")->parent(), canvas);
}

TEST_F(NodeTreeTest, HiddenAncestorHidesTheWholeSubtree) {
    Node* dialog = scene.find("Dialog");
    Node* inner = dialog->findChild("btnOk");
    EXPECT_TRUE(inner->activeSelf());
    // The node's own flag stays true throughout; only the answer that takes ancestors into account
    // changes, so showing Dialog again needs no change to its children.
    EXPECT_FALSE(inner->activeInHierarchy());
    dialog->setActive(true);
    EXPECT_TRUE(inner->activeInHierarchy());
}

TEST_F(NodeTreeTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Node* header = scene.find("Header");
    // Taken before destroy() because the raw header pointer may not be used after the flush, while
    // the reference can still be asked whether its node lives.
    const NodeRef ref = header->ref();
    header->destroy();
    EXPECT_TRUE(ref) << "memory stays valid until the frame ends";
    EXPECT_EQ(scene.find("Header"), nullptr) << "but it is no longer found";
    // A destroyed node hides its descendants from the search as well: the title under Header used
    // to be the first match, and now the one under Dialog is.
    EXPECT_EQ(scene.find("txtTitle")->label->text, "dialog");
    scene.flushDestroyed();
    EXPECT_FALSE(ref);
    // Canvas began with Header, Dialog and btnOk, so two children remain.
    EXPECT_EQ(scene.find("Canvas")->childCount(), 2u);
}

TEST_F(NodeTreeTest, SetParentMovesTheSubtreeAndRefusesCycles) {
    Node* header = scene.find("Header");
    Node* dialog = scene.find("Dialog");
    header->setParent(*dialog);
    EXPECT_EQ(header->parent(), dialog);
    // Dialog's own txtTitle and btnOk, plus Header.
    EXPECT_EQ(dialog->childCount(), 3u);
    // After the move this title lies under Header, which lies under Dialog, so accepting it as
    // parent would make Dialog its own ancestor.
    EXPECT_THROW(dialog->setParent(*header->findChild("txtTitle")), std::logic_error);
}

// Records its hooks into a shared journal.
class Recorder : public Component {
  public:
    Recorder(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    void awake() override { _journal.push_back(_name + ".awake"); }
    void start() override { _journal.push_back(_name + ".start"); }
    void update(float) override { _journal.push_back(_name + ".update"); }
    void onDestroy() override { _journal.push_back(_name + ".destroy"); }

  private:
    std::string _name;
    // Held by reference, so the journal must outlive every node that carries a Recorder, including
    // those destroyed together with their scene.
    std::vector<std::string>& _journal;
};

TEST(ComponentLifecycle, EveryAwakeRunsBeforeAnyStartAndHiddenNodesAreNotUpdated) {
    // Declared outside the block because the scene's destructor still writes b.destroy into it.
    std::vector<std::string> journal;
    {
        Scene scene("Test");
        scene.root().createChild("a").addComponent<Recorder>("a", journal);
        Node& hidden = scene.root().createChild("b");
        hidden.addComponent<Recorder>("b", journal);
        hidden.setActive(false);
        scene.activate();
        scene.step(1.0f / 60.0f);
        // Destroyed between two steps: the second step logs a.destroy but no second a.update.
        scene.find("a")->destroy();
        scene.step(1.0f / 60.0f);
        // Marks the point where stepping ends, which separates a's removal during a step from b's
        // removal by the scene's destructor.
        journal.push_back("unload");
    }
    // The hidden b still gets awake, start and destroy; being inactive costs it only the updates.
    const std::vector<std::string> expected{"a.awake",  "b.awake",   "a.start", "b.start",
                                            "a.update", "a.destroy", "unload",  "b.destroy"};
    EXPECT_EQ(journal, expected);
}

TEST(ComponentLifecycle, GetComponentFindsByType) {
    std::vector<std::string> journal;
    Scene scene("Test");
    Node& node = scene.root().createChild("ObjManager");
    Recorder& added = node.addComponent<Recorder>("r", journal);
    EXPECT_EQ(scene.find("ObjManager")->getComponent<Recorder>(), &added);
    // The child has a Recorder but the root does not: the lookup stays on the node itself.
    EXPECT_EQ(scene.root().getComponent<Recorder>(), nullptr);
}

TEST(Templates, InstantiateBuildsAFreshSubtreeAndWakesIt) {
    std::vector<std::string> journal;
    TemplateRegistry templates;
    // The builder runs once per instantiate() and hands over ownership of a new tree, so two
    // instances share no nodes.
    templates.add("Prefabs/Spinner", [&journal] {
        auto root = std::make_unique<Node>("ObjSpinner");
        root->createChild("imgSpinner");
        root->addComponent<Recorder>("spinner", journal);
        return root;
    });
    Scene scene("Test");
    // Activated first, so that adopt() joins a running scene and has to wake the new subtree
    // itself.
    scene.activate();
    Node& first = scene.adopt(templates.instantiate("Prefabs/Spinner"), scene.root());
    Node& second = scene.adopt(templates.instantiate("Prefabs/Spinner"), scene.root());
    EXPECT_NE(&first, &second);
    EXPECT_NE(first.findChild("imgSpinner"), second.findChild("imgSpinner"));
    EXPECT_EQ(journal, (std::vector<std::string>{"spinner.awake", "spinner.awake"}))
        << "awake runs at once, so the caller can use the component";
}

TEST(Templates, UnknownTemplateGivesAnEmptyNodeOfThatName) {
    TemplateRegistry templates;
    // An unregistered path still yields a usable node, so callers get no null to handle.
    const auto node = templates.instantiate("Prefabs/Missing");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->name(), "Prefabs/Missing");
    EXPECT_EQ(node->childCount(), 0u);
}

}  // namespace
}  // namespace lumora::engine
