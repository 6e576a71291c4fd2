/*
 * Exercises the node tree and what is built on it: cloning, transforms, activation hooks, deferred
 * destruction, pooling, point queries and grid layout. Holder is the probe, a component that
 * counts its hooks and carries two node references through a clone. Hooks run only once a node is
 * live, so tests about them start a Scene, while the transform, query and grid tests work on bare
 * nodes. The pool tests share a fixture whose maker instantiates a template under a common parent
 * and hands it back switched off, which is what the pool takes as free.
 */
#include "engine/Node.h"

#include <gtest/gtest.h>

#include "engine/Pool.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace {
using namespace Engine;

// Holds a reference into its own subtree, so a clone must repoint it.
class Holder : public Cloneable<Holder> {
public:
    Node* inner = nullptr;
    // Remap leaves this one alone, so a clone keeps pointing at the same node as its template.
    Node* outside = nullptr;
    int enables = 0, disables = 0, awakes = 0;
    void Remap(const CloneMap& map) override { inner = map.Map(inner); }
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST(NodeTest, CloneKeepsNamesComponentsAndRepointsInnerReferences) {
    Node outside("outside");
    Node templ("Card");
    templ.SetTag("PlayCard");
    Node& wrap = templ.AddChild("wrapCard");
    wrap.AddComponent<SpriteRenderer>().sortingOrder = 3;
    auto& h = templ.AddComponent<Holder>();
    h.inner = &wrap;
    h.outside = &outside;

    auto copy = templ.Clone();
    EXPECT_EQ(copy->Name(), "Card");
    EXPECT_EQ(copy->Tag(), "PlayCard");
    // Name and tag are copied, but the id is not: each node has its own.
    EXPECT_NE(copy->Id(), templ.Id());
    Node* copyWrap = copy->Find("wrapCard");
    ASSERT_NE(copyWrap, nullptr);
    ASSERT_NE(copyWrap->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(copyWrap->GetComponent<SpriteRenderer>()->sortingOrder, 3);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->inner, copyWrap);    // inside the clone
    EXPECT_EQ(ch->outside, &outside);  // outside references stay
    // The copied component must name the clone as its node, not the template it was copied from.
    EXPECT_EQ(&ch->GetNode(), copy.get());
}

TEST(NodeTest, WorldPositionThroughMirroredParent) {
    Node root;
    Node& parent = root.AddChild("right");
    parent.localPosition = {5, 0, 0};
    parent.localEuler = {0, 180, 0};  // faces left: a horizontal mirror
    Node& child = parent.AddChild("weapon");
    child.localPosition = {2, 1, 0};
    // The half turn flips local x, so the child stands at 5 - 2 = 3, and y stays 1.
    const Vec3 w = child.WorldPosition();
    EXPECT_FLOAT_EQ(w.x, 3.0f);
    EXPECT_FLOAT_EQ(w.y, 1.0f);
    // The inverse path: world 0 lies 5 to the left of the parent, which the mirror turns into
    // local +5.
    child.SetWorldPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(child.localPosition.x, 5.0f);
}

TEST(NodeTest, SetWorldPositionUnderRotatedScaledParent) {
    Node root;
    Node& parent = root.AddChild("turned");
    parent.localPosition = {1, 2, 0};
    parent.localEuler = {0, 0, 90};  // a quarter turn: local +x points along world +y
    parent.localScale = {2, 2, 2};
    Node& child = parent.AddChild("c");
    // The offset from the parent is (0, 2). Turned back by 90 degrees it is (2, 0), and divided by
    // the scale of 2 it is (1, 0). Undoing the two steps with the wrong angle or without the scale
    // would miss this.
    child.SetWorldPosition({1, 4, 0});
    EXPECT_NEAR(child.localPosition.x, 1.0f, 1e-5f);
    EXPECT_NEAR(child.localPosition.y, 0.0f, 1e-5f);
    // Here the offset is (-4, 0), which turns back to (0, 4) and halves to (0, 2).
    child.SetWorldPosition({-3, 2, 0});  // two units left of the parent: local +y, halved
    EXPECT_NEAR(child.localPosition.x, 0.0f, 1e-5f);
    EXPECT_NEAR(child.localPosition.y, 2.0f, 1e-5f);
    const Vec3 w = child.WorldPosition();
    EXPECT_NEAR(w.x, -3.0f, 1e-5f);
    EXPECT_NEAR(w.y, 2.0f, 1e-5f);
}

TEST(NodeTest, HooksFollowActiveInHierarchyOnceLive) {
    Scene scene;
    Node& a = scene.Root().AddChild("a");
    Node& b = a.AddChild("b");
    auto& h = b.AddComponent<Holder>();
    EXPECT_EQ(h.awakes, 0);  // not live yet
    scene.Start();
    EXPECT_EQ(h.awakes, 1);
    EXPECT_EQ(h.enables, 1);
    a.SetActive(false);
    EXPECT_FALSE(b.ActiveInHierarchy());
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_EQ(h.disables, 1);
    // b is already inactive through a, so its own flag changes silently. Switching a on again then
    // leaves b off, and enables stays at 1 until b itself is switched on.
    b.SetActive(false);  // no change of active-in-hierarchy: no hook
    a.SetActive(true);
    EXPECT_EQ(h.enables, 1);
    b.SetActive(true);
    EXPECT_EQ(h.enables, 2);
    b.SetParent(scene.Root());  // a move within the live tree is not a re-enable
    EXPECT_EQ(h.enables, 2);
    EXPECT_EQ(h.awakes, 1);
}

TEST(NodeTest, GrandchildFollowsItsGrandparent) {
    Scene scene;
    Node& a = scene.Root().AddChild("a");
    Node& c = a.AddChild("b").AddChild("c");
    auto& h = c.AddComponent<Holder>();
    scene.Start();
    // The change has to pass through b, which has no component of its own, to reach the hooks on
    // c.
    a.SetActive(false);
    EXPECT_FALSE(c.ActiveInHierarchy());
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_EQ(h.disables, 1);
    a.SetActive(true);
    EXPECT_TRUE(c.ActiveInHierarchy());
    EXPECT_EQ(h.enables, 2);
    EXPECT_EQ(h.awakes, 1);
}

TEST(NodeTest, InactiveTemplateClonesInactive) {
    Scene scene;
    scene.Start();
    Node templ("Card");
    templ.AddComponent<Holder>();
    templ.AddChild("face").AddComponent<Holder>();
    templ.SetActive(false);
    // The clone joins a live tree but copies the template's inactive flag, so even Awake waits for
    // the first activation.
    Node& clone = Node::Instantiate(templ, scene.Root());
    EXPECT_FALSE(clone.ActiveSelf());
    EXPECT_FALSE(clone.ActiveInHierarchy());
    EXPECT_FALSE(clone.Find("face")->ActiveInHierarchy());
    EXPECT_EQ(clone.GetComponent<Holder>()->enables, 0);  // no hook until switched on
    EXPECT_EQ(clone.Find("face")->GetComponent<Holder>()->awakes, 0);
    clone.SetActive(true);
    EXPECT_EQ(clone.Find("face")->GetComponent<Holder>()->enables, 1);
}

TEST(NodeTest, SiblingOrderAndDeferredDestroy) {
    Scene scene;
    Node& a = scene.Root().AddChild("a");
    scene.Root().AddChild("b");
    // The order was a, b and is now b, a, so index 1 holds a.
    a.SetAsLastSibling();
    EXPECT_EQ(scene.Root().Child(1).Name(), "a");
    a.AddChild("child").Destroy();  // pending under a pending parent: freed once, with it
    a.Destroy();
    EXPECT_FALSE(a.ActiveInHierarchy());
    // Destroy takes a out of the active hierarchy at once but leaves it in the child list, so
    // references to it hold until the frame has run.
    EXPECT_EQ(scene.Root().ChildCount(), 2u);  // freed at the end of the frame
    scene.RunFrame(1.0f / 30, 1.0f / 30);
    EXPECT_EQ(scene.Root().ChildCount(), 1u);
    EXPECT_EQ(scene.Root().Find("a"), nullptr);
}

struct PoolFixture : testing::Test {
    Scene scene;
    // Must stay declared after scene, because members are initialised in order and this one uses
    // the scene's root.
    Node* parent = &scene.Root().AddChild("cards");
    Node templ{"Card"};
    NodePool pool;
    NodePool::Maker make = [this](const Node& t) -> Node& {
        Node& n = Node::Instantiate(t, *parent);
        // Without this a fresh object would count as in use, and Get would pass over what Fill had
        // made.
        n.SetActive(false);
        return n;
    };
};

TEST_F(PoolFixture, ReusesFreeObjectsAndGrowsWhenAllAreActive) {
    pool.Fill(templ, 2, make);
    Node& first = pool.Get(templ, make);
    // Get does not switch the object on. The caller must do so before the next Get, or the same
    // object is handed out again.
    first.SetActive(true);
    Node& second = pool.Get(templ, make);
    EXPECT_NE(&first, &second);
    second.SetActive(true);
    Node& third = pool.Get(templ, make);  // none free: grows
    EXPECT_EQ(pool.Size(templ), 3u);
    third.SetActive(true);
    pool.DeactivateAll();
    EXPECT_EQ(&pool.Get(templ, make), &first);  // first free one again
    EXPECT_EQ(pool.Size(templ), 3u);
}

TEST_F(PoolFixture, EmptyEntryEndsTheScanAndStays) {
    pool.Fill(templ, 3, make);
    // Trim empties the slots but keeps them, so the size is still 3 and the indices of other
    // entries do not move.
    pool.Trim(templ, 1);  // entries 1 and 2 destroyed and emptied
    scene.RunFrame(1.0f / 30, 1.0f / 30);
    ASSERT_EQ(pool.Size(templ), 3u);
    EXPECT_EQ((*pool.List(templ))[1], nullptr);
    Node& kept = pool.Get(templ, make);
    EXPECT_EQ(&kept, (*pool.List(templ))[0]);
    kept.SetActive(true);
    // Entry 0 is in use and entry 1 is empty, so the scan ends there and the new object becomes
    // entry 3, leaving the gap unfilled.
    pool.Get(templ, make);  // stops at the empty entry and appends
    EXPECT_EQ(pool.Size(templ), 4u);
    EXPECT_EQ((*pool.List(templ))[1], nullptr);
}

TEST_F(PoolFixture, FreeMeansSwitchedOffByItsOwnFlag) {
    pool.Fill(templ, 2, make);
    Node& inUse = *(*pool.List(templ))[0];
    Node* free = (*pool.List(templ))[1];
    inUse.SetActive(true);
    // Both objects are now inactive in the hierarchy. If the pool went by that, it would hand out
    // inUse, which comes first in the list.
    parent->SetActive(false);  // a hidden pool parent hides its objects; they stay in use
    EXPECT_EQ(&pool.Get(templ, make), free);
    free->SetActive(true);
    Node& made = pool.Get(templ, make);
    EXPECT_NE(&made, &inUse);
    EXPECT_EQ(pool.Size(templ), 3u);
}

TEST_F(PoolFixture, EmptyEntryHidesTheFreeObjectsBeyondIt) {
    pool.Fill(templ, 2, make);
    pool.Trim(templ, 1);        // [kept, empty]
    pool.Fill(templ, 1, make);  // [kept, empty, free]
    (*pool.List(templ))[0]->SetActive(true);
    Node* beyond = (*pool.List(templ))[2];
    Node& got = pool.Get(templ, make);
    EXPECT_NE(&got, beyond);  // the scan stopped at the empty entry
    // Three entries plus the one Get had to make, although entry 2 was free.
    EXPECT_EQ(pool.Size(templ), 4u);
}

TEST(PointQueryTest, TopmostActiveHitBoxWins) {
    Node root;
    Node& low = root.AddChild("low");
    low.AddComponent<HitBox>().size = {2, 2};
    Node& high = root.AddChild("high");
    auto& hb = high.AddComponent<HitBox>();
    hb.size = {2, 2};
    hb.order = 5;
    EXPECT_EQ(QueryPoint(root, {0.5f, 0.5f}), &hb);
    // An inactive node's box is left out of the query, so the one beneath it answers.
    high.SetActive(false);
    EXPECT_EQ(QueryPoint(root, {0.5f, 0.5f}), low.GetComponent<HitBox>());
    EXPECT_EQ(QueryPoint(root, {3, 0}), nullptr);
}

TEST(GridLayoutTest, PlacesActiveChildrenInSiblingOrder) {
    Node grid;
    auto& g = grid.AddComponent<GridLayout>();
    g.columns = 2;
    g.cellSize = {1, 1};
    g.spacing = {1, 1};
    Node& a = grid.AddChild("a");
    grid.AddChild("skip").SetActive(false);
    Node& b = grid.AddChild("b");
    Node& c = grid.AddChild("c");
    // Cells repeat every 1 + 1 = 2 units and the block is centred on the grid's node, so two
    // columns fall at x = -1 and 1. Three active children need two rows, at y = 1 and -1. The
    // inactive child takes no cell; if it did, b would land in the second row.
    g.Apply();
    EXPECT_EQ(a.localPosition, (Vec3{-1, 1, 0}));
    EXPECT_EQ(b.localPosition, (Vec3{1, 1, 0}));
    EXPECT_EQ(c.localPosition, (Vec3{-1, -1, 0}));
}

}  // namespace
