// Builds every scene headless and checks what its code reaches by name: every method a
// click list, a tween's completion, an animation event or a message names is registered
// for its receiver, and every field and static each class the scene places shows to scripts
// resolves on the placed components. A misspelt binding fails here, not at a tap.
#include <set>
#include <string>
#include <vector>

#include "../shell/flow_fixture.h"
#include "../shell/shell_names.h"
#include "platform/media/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/click_list.h"
#include "platform/ui/tween.h"
#include "shell/ResetManager.h"

using engine::Behaviour;
using engine::Bindings;
using engine::Object;
using engine::World;

namespace {

const std::vector<std::string> kScenes{"Loader",    "Map",       "District1", "District2",
                                       "District3", "District4", "District5"};

class SceneBindings : public FlowTest {
protected:
    void Build(const std::string& scene) {
        Clean();
        engine::Prefs::SetInt("PolicyAgreement", 1);
        engine::Prefs::SetInt("FirstPlay", 1);
        if (scene.rfind("District", 0) == 0) Globals::curDistrictNum = scene.back() - '0';
        Scene(scene.c_str());
        Frames(30);
    }

    // Every component of the scene, shown or hidden.
    static std::vector<Behaviour*> Components() {
        std::vector<Behaviour*> all;
        for (Object* o : World::Objects())
            if (!o->IsDestroying())
                for (const auto& c : o->components()) all.push_back(c.get());
        return all;
    }

    // The binding a click-list entry calls, or why there is none.
    static std::string CheckEntry(const engine::ClickEntry& e) {
        if (e.fn) return "";  // a handler added in code
        const auto dot = e.method.find('.');
        if (!e.hasTarget) return Bindings::Find(e.method) ? "" : "no binding " + e.method;
        Behaviour* target = e.target.Get();
        if (!target) return "";  // its component is gone
        if (dot != std::string::npos) {
            const std::string cls = e.method.substr(0, dot);
            if (!target->IsA(cls)) return e.method + " bound on a " + std::string(target->ClassName());
            return Bindings::Find(e.method) ? "" : "no binding " + e.method;
        }
        return Bindings::FindFor(*target, e.method)
                   ? ""
                   : "no binding " + std::string(target->ClassName()) + "." + e.method;
    }

    static void CheckList(const std::string& where, const engine::ClickList& list,
                          std::vector<std::string>& faults) {
        for (const engine::ClickEntry& e : list.Entries())
            if (std::string why = CheckEntry(e); !why.empty()) faults.push_back(where + ": " + why);
    }

    // Each event of a clip the object plays must be answered by a component of it.
    static void CheckClip(Object* o, const std::string& clip, std::vector<std::string>& faults) {
        auto found = engine::AnimationClips::Find(clip);
        if (!found) return;
        for (const engine::AnimEvent& ev : found->events) {
            bool answered = false;
            for (const auto& c : o->components()) answered |= Bindings::FindFor(*c, ev.method) != nullptr;
            if (!answered)
                faults.push_back(o->name + ": clip " + clip + " event " + ev.method + " unanswered");
        }
    }
};

TEST_F(SceneBindings, EveryNameAClickListTweenOrAnimationBindsIsRegistered) {
    for (const std::string& scene : kScenes) {
        Build(scene);
        std::vector<std::string> faults;
        std::size_t entries = 0;
        for (Behaviour* c : Components()) {
            const std::string where = scene + "/" + c->gameObject()->name;
            if (auto* b = dynamic_cast<engine::UIButton*>(c)) {
                entries += b->onClick.size();
                CheckList(where, b->onClick, faults);
            } else if (auto* eb = dynamic_cast<engine::Button*>(c)) {
                entries += eb->onClick.size();
                CheckList(where, eb->onClick, faults);
            } else if (auto* t = dynamic_cast<engine::EventTrigger*>(c)) {
                CheckList(where, t->onPress, faults);
                CheckList(where, t->onRelease, faults);
                CheckList(where, t->onClick, faults);
            } else if (auto* tw = dynamic_cast<engine::UITweener*>(c)) {
                CheckList(where, tw->onFinished, faults);
            } else if (auto* pt = dynamic_cast<engine::UIPlayTween*>(c)) {
                CheckList(where, pt->onFinished, faults);
            } else if (auto* a = dynamic_cast<engine::Animation*>(c)) {
                for (const std::string& clip : a->clips) CheckClip(c->gameObject(), clip, faults);
            } else if (auto* an = dynamic_cast<engine::Animator*>(c)) {
                for (const auto& st : an->states) CheckClip(c->gameObject(), st.clip, faults);
            }
        }
        for (const std::string& f : faults) ADD_FAILURE() << f;
        // Every scene has buttons: the map its cards, the rooms their menus.
        if (scene != "Loader") {
            EXPECT_GT(entries, 0u) << scene;
        }
    }
}

TEST_F(SceneBindings, TheResetsMessageReachesTheGrowDistrictsDecor) {
    for (const std::string& scene : {std::string("District1"), std::string("District2")}) {
        Build(scene);
        auto* settings = World::FindObjectOfType<ResetManager>();
        ASSERT_NE(settings, nullptr) << scene;
        Object* decor = settings->roomPanelManagerGO.Get();
        ASSERT_NE(decor, nullptr) << scene;
        bool answered = false;
        for (const auto& c : decor->components())
            answered |= Bindings::FindFor(*c, "ResetAllItems") != nullptr;
        EXPECT_TRUE(answered) << scene;
    }
}

TEST_F(SceneBindings, EveryNamedFieldAndStaticOfThePlacedClassesResolves) {
    std::set<std::string> placed;
    for (const std::string& scene : kScenes) {
        Build(scene);
        for (Behaviour* c : Components()) {
            for (const ShellClassNames& names : ShellNames()) {
                if (!c->IsA(names.cls)) continue;
                placed.insert(names.cls);
                for (const std::string& f : names.fields) {
                    const auto field = Bindings::FindFieldFor(*c, f);
                    EXPECT_TRUE(field) << scene << ": " << names.cls << "." << f;
                    if (field.value) {
                        EXPECT_NE(field.value->address(*c), nullptr) << names.cls << "." << f;
                    }
                    if (field.computed) {
                        EXPECT_NO_THROW(field.computed->get(*c));
                    }
                }
                for (const std::string& s : names.statics)
                    EXPECT_NE(Bindings::FindStatic(names.cls + "." + s), nullptr) << names.cls << "." << s;
                for (const std::string& m : names.methods) {
                    // On the component, or a static method of its class.
                    const engine::Binding* stat = Bindings::Find(names.cls, m);
                    EXPECT_TRUE(Bindings::FindFor(*c, m) || (stat && stat->isStatic))
                        << scene << ": " << names.cls << "." << m;
                }
            }
        }
    }
    // The scenes place the shell's screens: a few of them, as a check that the walk saw them.
    for (const char* cls :
         {"MapController", "DistrObj", "LoaderController", "ResetManager", "ChoosePanel", "Pan",
          "ScreenMessageCtrl", "CongratulationText", "StartSceneManager", "XMLSerializer"})
        EXPECT_TRUE(placed.count(cls)) << cls << " was placed by no scene";
}

}  // namespace
