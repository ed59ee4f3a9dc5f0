/*
 * Drives the engine's world through scene loads, template instantiation, destruction, look-ups,
 * reparenting, messages and background loads, and checks what becomes visible at each point.
 * Recorder components append "label:callback" strings to the fixture's journal j, so one
 * comparison checks both which callbacks ran and in what order. Scenes and templates are
 * registered as builder lambdas and run later by name. Starts, destruction and background scene
 * switches are deferred, so the tests advance frames between an action and its final check, and
 * clear j where a comparison should cover one phase only.
 */
#include "core_fixture.h"

using namespace engine;
using J = std::vector<std::string>;

TEST_F(CoreTest, SceneLoadRunsCreateEnableThenStartsThenFirstFixedStep) {
    World::RegisterScene("TestLifecycle", [&] {
        Object* a = World::CreateObject("A");
        a->AddComponent<Recorder>(&j, "a1");
        a->AddComponent<Recorder>(&j, "a2");
        Object* b = World::CreateObject("B", a);
        // Only b logs its steps, so a1 and a2 add nothing but their starts to the journal below.
        b->AddComponent<Recorder>(&j, "b")->logSteps = true;
        Object* hidden = World::CreateObject("Hidden");
        // Hidden before the component is added, so the load passes over it and no "h" entry
        // appears until the object is shown.
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(&j, "h");
        // Nothing is called while the scene builds.
        EXPECT_TRUE(j.empty());
    });
    World::LoadSceneNow("TestLifecycle");
    // Create and enable come as a pair for each component; the load does not run all creates
    // before the first enable.
    EXPECT_EQ(j, (J{"a1:create", "a1:enable", "a2:create", "a2:enable", "b:create", "b:enable"}));
    j.clear();
    // The journal shows one whole frame that falls short of the first step, then a frame in which
    // b:fixed precedes b:frame.
    World::RunToFixedStep();
    // Starts come before any step; the first fixed step is due 0.02 s into the scene.
    EXPECT_EQ(j, (J{"a1:start", "a2:start", "b:start", "b:frame", "b:fixed", "b:frame"}));
    EXPECT_EQ(World::ActiveSceneName(), "TestLifecycle");

    // The hidden object's components come alive when it is first shown, inside the call.
    j.clear();
    World::Find("A");
    Object* hidden = nullptr;
    // The full object list includes hidden objects, so this search succeeds where a find by name
    // returns null.
    for (Object* o : World::Objects())
        if (o->name == "Hidden") hidden = o;
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(World::Find("Hidden"), nullptr);  // finds see active objects only
    hidden->SetActive(true);
    EXPECT_EQ(j, (J{"h:create", "h:enable"}));
    hidden->SetActive(false);
    hidden->SetActive(true);
    // Create runs once in a component's life; hiding and showing again adds only a disable and an
    // enable.
    EXPECT_EQ(j, (J{"h:create", "h:enable", "h:disable", "h:enable"}));
}

TEST_F(CoreTest, InstantiateAwakensTheWholeTreeInCreationOrderAndNamesTheClone) {
    World::RegisterTemplate("Test/Popup", [&] {
        Object* root = World::CreateObject("Popup");
        root->AddComponent<Recorder>(&j, "root");
        Object* child = World::CreateObject("Child", root);
        // Growth is measured instead of emptiness, so the check also holds if the builder runs
        // when j already has entries, as it does after the first Instantiate.
        size_t before = j.size();
        child->AddComponent<Recorder>(&j, "child");
        EXPECT_EQ(j.size(), before);  // nothing awakens while the template builds
        return root;
    });
    Object* parent = World::CreateObject("Canvas");
    Object* inst = World::Instantiate("Test/Popup", parent);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->name, "Popup(Clone)");
    EXPECT_EQ(inst->parent(), parent);
    // Both components wait until the builder has returned, then the root's pair runs before the
    // child's.
    EXPECT_EQ(j, (J{"root:create", "root:enable", "child:create", "child:enable"}));
    // An unknown template name gives null and a log line that contains the name.
    EXPECT_EQ(World::Instantiate("Test/Missing"), nullptr);
    EXPECT_TRUE(Log::Contains("Test/Missing"));

    // Unlike Instantiate, this keeps the template's own name, with no "(Clone)" suffix, and leaves
    // the child at local zero.
    Object* plain = World::AddChildFromTemplate(parent, "Test/Popup");
    EXPECT_EQ(plain->name, "Popup");
    EXPECT_EQ(plain->localPosition, (Vec3{0, 0, 0}));
}

TEST_F(CoreTest, DestroyIsDeferredAndHandlesReadEmptyAfterward) {
    Object* o = World::CreateObject("Doomed");
    Object* child = World::CreateObject("Kid", o);
    auto* r = child->AddComponent<Recorder>(&j, "kid");
    Ref<Object> ref(o);
    Ref<Recorder> cref(r);
    Frames(1);
    j.clear();
    World::Destroy(o);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(j.empty());
    Frames(1);
    // Destroying the parent reaches the child's component, which is disabled before it is
    // destroyed.
    EXPECT_EQ(j, (J{"kid:disable", "kid:destroy"}));
    // From here the raw pointers o, child and r must not be used; the handles can still be asked
    // and read empty.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(World::Find("Kid"), nullptr);
}

TEST_F(CoreTest, ChildMovedAwayBeforeTheEndOfTheFrameSurvivesItsParentsDestroy) {
    Object* doomed = World::CreateObject("Doomed");
    Object* child = World::CreateObject("Rescued", doomed);
    child->AddComponent<Recorder>(&j, "rescued");
    Object* keeper = World::CreateObject("Keeper");
    Frames(1);
    World::Destroy(doomed);
    // What is destroyed along with the parent depends on the tree at the end of the frame, not at
    // the Destroy call, so this move takes the child out in time.
    child->SetParent(keeper);
    Ref<Object> ref(child);
    Frames(2);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(child->IsDestroying());
    EXPECT_EQ(World::Find("Rescued"), child);
    EXPECT_EQ(std::count(j.begin(), j.end(), "rescued:destroy"), 0);
}

TEST_F(CoreTest, RemovedComponentStopsAtOnceAndFinishesAtEndOfFrame) {
    Object* o = World::CreateObject("Host");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    Frames(1);
    // With no delay and a 0.01 s interval this would tick in the next frame; the final journal
    // holds no "tick" because the removal cancelled it.
    r->CallRepeating("Tick", 0, 0.01, [&] { j.push_back("tick"); });
    j.clear();
    o->RemoveComponent(r);
    EXPECT_FALSE(r->IsCalling("Tick"));
    // Look-ups miss the component at once, although its disable and destroy callbacks are still to
    // come.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Frames(1);
    EXPECT_EQ(j, (J{"r:disable", "r:destroy"}));
}

TEST_F(CoreTest, KeptObjectsSurviveSceneLoads) {
    World::RegisterScene("TestKeepA", [] {
        Object* keeper = World::CreateObject("Keeper");
        World::Keep(keeper);
        World::CreateObject("Local");
    });
    // This scene builds nothing, so an object found after it loads must have survived from the
    // previous one.
    World::RegisterScene("TestKeepB", [] {});
    World::LoadSceneNow("TestKeepA");
    World::LoadSceneNow("TestKeepB");
    EXPECT_NE(World::Find("Keeper"), nullptr);
    EXPECT_EQ(World::Find("Local"), nullptr);
    // An unknown scene is logged and the current one stays; the frame below gives a deferred
    // switch its chance to happen.
    World::LoadScene("NoSuchScene");
    EXPECT_TRUE(Log::Contains("NoSuchScene"));
    Frames(1);
    EXPECT_EQ(World::ActiveSceneName(), "TestKeepB");
}

TEST_F(CoreTest, LookupsByNameTagTypeAndPath) {
    Object* root = World::CreateObject("Root");
    Object* a = World::CreateObject("A", root);
    Object* b = World::CreateObject("B", a);
    b->tag = "PowerUI";
    b->AddComponent<Recorder>(&j, "b");
    // Hiding A also makes B inactive, though B's own flag was not touched, so the active-only
    // look-ups below miss B.
    a->SetActive(false);
    EXPECT_EQ(World::FindWithTag("PowerUI"), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(World::FindPath("Root/A/B"), b);  // children found whether active or not
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    // Passing true includes components on inactive objects.
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    a->SetActive(true);
    EXPECT_EQ(World::FindWithTag("PowerUI"), b);
    EXPECT_EQ(World::FindAllWithTag("PowerUI").size(), 1u);
    EXPECT_NE(World::FindObjectOfType<Recorder>(), nullptr);
    // The upward search begins at the object itself, so B finds its own component.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
    EXPECT_EQ(b->PathName(), "Root/A/B");
}

TEST_F(CoreTest, ReparentingKeepsWorldPositionUnlessTold) {
    Object* p = World::CreateObject("P");
    p->localPosition = {10, 5, 0};
    p->localScale = {2, 2, 1};
    Object* c = World::CreateObject("C");
    c->localPosition = {4, 1, 0};
    c->SetParent(p);
    EXPECT_EQ(c->position(), (Vec3{4, 1, 0}));
    // The world position is kept by undoing the parent's offset and scale: (4 - 10) / 2 = -3 and
    // (1 - 5) / 2 = -2.
    EXPECT_EQ(c->localPosition, (Vec3{-3, -2, 0}));
    Object* d = World::CreateObject("D");
    d->localPosition = {1, 1, 0};
    d->SetParent(p, false);
    // With false the local position is kept instead and the world position moves: 10 + 2 * 1 = 12
    // and 5 + 2 * 1 = 7.
    EXPECT_EQ(d->position(), (Vec3{12, 7, 0}));
    p->SetParent(d);  // a cycle is refused
    EXPECT_EQ(p->parent(), nullptr);
}

namespace {
// Keeps a count and the last value received, so the test can tell which bound methods ran and with
// what argument.
class Answerer : public Behaviour {
    KV_CLASS(Answerer)
public:
    int resets = 0;
    int last = 0;
    void ResetAllItems() { ++resets; }
    void SetValue(int v) { last = v; }
};
}  // namespace

TEST_F(CoreTest, MessagesAndBindingsReachTheAnsweringComponents) {
    Bindings::Method<&Answerer::ResetAllItems>("ResetAllItems");
    Bindings::Method<&Answerer::SetValue>("SetValue");
    Object* o = World::CreateObject("O");
    auto* a = o->AddComponent<Answerer>();
    o->AddComponent<Recorder>(&j, "r");  // answers nothing: not an error
    o->SendMessage("ResetAllItems");
    // A name that no component answers is ignored, so resets stays at 1.
    o->SendMessage("NobodyAnswers");
    EXPECT_EQ(a->resets, 1);
    // The text "42" is converted to the int that SetValue takes.
    EXPECT_TRUE(Bindings::Invoke(*a, "SetValue", {std::string("42")}));
    EXPECT_EQ(a->last, 42);
    ASSERT_NE(Bindings::Find("Answerer.SetValue"), nullptr);
    EXPECT_EQ(Bindings::Find("Answerer.SetValue")->arity, 1);

    // Static because the registry keeps its address after the test returns; 7, its value at
    // registration, is what ResetStatics restores.
    static int field = 7;
    Bindings::Static("Test.field", &field);
    EXPECT_TRUE(Bindings::FindStatic("Test.field")->set("12"));
    EXPECT_EQ(field, 12);
    EXPECT_FALSE(Bindings::FindStatic("Test.field")->set("twelve"));
    Bindings::ResetStatics();
    EXPECT_EQ(field, 7);
}

namespace {
// Starts a background load from a routine and keeps the operation where the test can read it.
class LoaderProbe : public Behaviour {
    KV_CLASS(LoaderProbe)
public:
    std::shared_ptr<LoadOperation> op;
    std::vector<float> seen;
    bool resumed = false;
    Routine Load() {
        op = World::LoadSceneAsync("TestTarget");
        // Activation is withheld before the routine first suspends, so the load cannot finish
        // before the test has seen it hold.
        op->allowSceneActivation = false;
        co_await WaitLoad(op);
        resumed = true;
    }
    void OnFrame() override {
        // op stays null until Load has run, and frames pass before that.
        if (op) seen.push_back(op->progress);
    }
};
}  // namespace

TEST_F(CoreTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    World::RegisterScene("TestSource", [] { World::CreateObject("Loader")->AddComponent<LoaderProbe>(); });
    World::RegisterScene("TestTarget", [] { World::CreateObject("Target"); });
    World::LoadSceneNow("TestSource");
    Frames(1);
    auto* probe = World::FindObjectOfType<LoaderProbe>();
    ASSERT_NE(probe, nullptr);
    probe->StartRoutine(probe->Load());
    Frames(20);
    EXPECT_FLOAT_EQ(probe->op->progress, 0.9f);
    EXPECT_FALSE(probe->op->isDone);
    EXPECT_EQ(World::ActiveSceneName(), "TestSource");
    // A second owner is needed: the scene switch destroys the probe and its op member, yet the
    // operation is read afterwards.
    auto op = probe->op;
    op->allowSceneActivation = true;
    Frames(1);  // done in this frame, the scene switches at its end
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(World::ActiveSceneName(), "TestTarget");
    EXPECT_NE(World::Find("Target"), nullptr);
    EXPECT_EQ(World::Find("Loader"), nullptr);
}

namespace {
// Calls Frame and Reset from its own frame callback. If Frame were accepted it would recurse
// without end, and an accepted Reset would delete this component while its callback is running.
class Reentrant : public Behaviour {
    KV_CLASS(Reentrant)
public:
    void OnFrame() override {
        World::Frame(1.0 / 60);
        World::Reset();
    }
};
}  // namespace

TEST_F(CoreTest, AFrameOrResetFromInsideAFrameIsRefused) {
    Object* o = World::CreateObject("O");
    o->AddComponent<Reentrant>();
    Ref<Object> ref(o);
    Frames(2);
    // A handle that is still filled shows that no Reset went through.
    EXPECT_TRUE(ref);
    EXPECT_GE(Log::Count("called from inside a frame"), 2u);
}
