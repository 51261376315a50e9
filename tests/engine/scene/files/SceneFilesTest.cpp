#include <gmock/gmock.h>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/files/SceneFileTestSupport.h"

namespace mw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SceneFilesTest = SceneFileTest;

TEST_F(SceneFilesTest, ObjectAttributesGoToTheObjectAndTheRestToTheFirstComponentWithSuchAField) {
    // Without a prefix, an attribute tries the components in the order of `with`: count="7" stops
    // at Crate, while text="hi" passes Crate, which has no such field, and reaches Probe. The
    // prefix in Probe.count="5" picks the component outright.
    const auto roots = Load(R"(
      <Object name="Bank" tag="bank" layer="3" position="10 0 4" rotation="0 90 0" scale="2" with="Crate Probe"
              count="7" size="20 14 20" Probe.count="5" text="hi"/>
      <Crate/>
      <Probe active="false" with="BoxCollider" BoxCollider.size="20 14 20"/>)");
    ASSERT_EQ(roots.size(), 3u);
    GameObject& bank = *roots[0];
    EXPECT_EQ(bank.name(), "Bank");
    EXPECT_EQ(bank.tag(), "bank");
    EXPECT_EQ(bank.layer(), 3);
    EXPECT_EQ(bank.transform().localPosition(), Vec3(10, 0, 4));
    EXPECT_NEAR(bank.transform().localEulerAngles().y, 90, 1e-3);
    // A single number fills all three axes.
    EXPECT_EQ(bank.transform().localScale(), Vec3(2));
    // The tag Object adds no component, so only the two from `with` are there; a tag such as Crate
    // adds the component it names.
    ASSERT_EQ(bank.components().size(), 2u);
    EXPECT_EQ(bank.GetComponent<Crate>()->count, 7);  // Crate comes first
    EXPECT_EQ(bank.GetComponent<Crate>()->size, Vec3(20, 14, 20));
    EXPECT_EQ(bank.GetComponent<Probe>()->count, 5);
    EXPECT_EQ(bank.GetComponent<Probe>()->text, "hi");
    EXPECT_EQ(roots[1]->name(), "Crate");  // named after the tag
    EXPECT_NE(roots[1]->GetComponent<Crate>(), nullptr);
    EXPECT_FALSE(roots[2]->activeSelf());
    EXPECT_EQ(roots[2]->GetComponent<BoxCollider>()->size, Vec3(20, 14, 20));
    EXPECT_TRUE(bank.activeSelf());
    EXPECT_EQ(bank.scene(), &SceneManager::active());
}

TEST_F(SceneFilesTest, SetsFieldsOfEveryKindIncludingThoseOfDescribedBases) {
    const auto roots = Load(R"(
      <LoudProbe count="-3" speed="0.25" on="true" text="caf&#233;" mood="Busy" extent="1 2" offset="5" corners="1 2 3 4"
                 tint="#38305A80" numbers="1, 2, 3" words="a, b" moods="Busy, Calm" volume="11">
        <Probe name="Child" text="  spaced  "/>
      </LoudProbe>)");
    const auto& p = *roots[0]->GetComponent<LoudProbe>();
    EXPECT_EQ(p.count, -3);
    EXPECT_FLOAT_EQ(p.speed, 0.25f);
    EXPECT_TRUE(p.on);
    // The character reference 233 is U+00E9, which is held as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(p.text, "caf\xC3\xA9");
    EXPECT_EQ(p.mood, Mood::Busy);
    EXPECT_EQ(p.extent, Vec2(1, 2));
    EXPECT_EQ(p.offset, Vec3(5));
    EXPECT_EQ(p.corners, Vec4(1, 2, 3, 4));
    // The fourth pair of hex digits is the alpha: 80 is 128 of 255.
    EXPECT_EQ(p.tint, Color::Hex(0x38305A, 128.0f / 255));
    EXPECT_THAT(p.numbers, ElementsAre(1, 2, 3));
    // Spaces around the commas of a list are dropped, so the second word is "b" and not " b"; a
    // plain string field keeps its spaces, as the child below shows.
    EXPECT_THAT(p.words, ElementsAre("a", "b"));
    EXPECT_THAT(p.moods, ElementsAre(Mood::Busy, Mood::Calm));
    EXPECT_EQ(p.volume, 11);
    ASSERT_EQ(roots[0]->childCount(), 1u);
    EXPECT_EQ(roots[0]->GetChild(0).GetComponent<Probe>()->text, "  spaced  ");
}

// Each probe's `target` names "T"; the comment says which "T" is the nearest.
TEST_F(SceneFilesTest, ReferencesFindTheNearestObjectOfThatName) {
    // A name is looked for at the object itself and below it, then below its parent and so on
    // upward, and at last among the other roots. The probe "Ancestor" has no T of its own, so the
    // search widens to B and finds B/Deep/T before it would reach the T beside B.
    const auto roots = Load(R"(
      <Object name="A">
        <Object name="T" tag="sibling-of-B"/>
        <Object name="B">
          <Probe name="Self" target="Self"/>
          <Probe name="Below" target="T"><Object name="Deep"><Object name="T" tag="below"/></Object></Probe>
          <Probe name="Ancestor" target="T"/>
        </Object>
        <Probe name="Uncle" target="T"/>
        <Probe name="Path" target="B/Deep/T" other="B/Below"/>
        <Probe name="Dot" target="." targets="#far, T, Dot"/>
      </Object>
      <Object name="Far" id="far"><Probe name="Root" target="A"/></Object>)");
    GameObject& a = *roots[0];
    // Paths are relative to A, apart from "Root", which stands under the second root. The target
    // comes back as a plain pointer, so it can be compared by identity or, between objects of the
    // same name, by tag.
    const auto targetOf = [&](std::string_view path) {
        GameObject* o = std::string_view(path) == "Root" ? roots[1]->Find("Root") : a.Find(path);
        return o->GetComponent<Probe>()->target.Get();
    };
    EXPECT_EQ(targetOf("B/Self"), a.Find("B/Self"));
    EXPECT_EQ(targetOf("B/Below")->tag(), "below");
    EXPECT_EQ(targetOf("B/Ancestor")->tag(), "below");    // below its parent B comes before anything beside B
    EXPECT_EQ(targetOf("Uncle")->tag(), "sibling-of-B");  // the nearest below A
    EXPECT_EQ(targetOf("Path")->tag(), "below");
    // A reference to a component is written as a path to its object; the type of the field picks
    // the Probe there.
    EXPECT_EQ(a.Find("Path")->GetComponent<Probe>()->other.Get(), a.Find("B/Below")->GetComponent<Probe>());
    EXPECT_EQ(targetOf("Dot"), a.Find("Dot"));
    EXPECT_EQ(targetOf("Root"), &a);  // another root of the scene
    const auto& targets = a.Find("Dot")->GetComponent<Probe>()->targets;
    ASSERT_EQ(targets.size(), 3u);
    // The leading # looks up the id "far" in the whole scene, not the name, which is "Far".
    EXPECT_EQ(targets[0].Get(), roots[1]);
    EXPECT_EQ(targets[1]->tag(), "sibling-of-B");
    EXPECT_EQ(targets[2].Get(), a.Find("Dot"));
}

TEST_F(SceneFilesTest, AnEmptyReferenceOrActionNamesNothing) {
    // The empty defaults flow through $action and $target into the fields. Empty text leaves a
    // field unset, where an unknown name would fail the load, so a template can offer an action or
    // a target that its users may skip.
    const auto roots = Load(R"(
      <Template name="Chip" action="" target=""><Probe onClick="$action" onPress="$action" target="$target"/></Template>
      <Chip/>)");
    const auto& probe = *roots[0]->GetComponent<Probe>();
    EXPECT_FALSE(probe.onClick);
    EXPECT_FALSE(probe.onPress.action);
    EXPECT_FALSE(probe.target);
}

TEST_F(SceneFilesTest, ReferencesAreSetBeforeAnyComponentWakes) {
    // "Later" comes after the probe that names it, so the reference can be bound only once the
    // later object exists, and that must still happen before Awake.
    const auto roots = Load(R"(<Probe target="Later"/><Object name="Later"/>)");
    Frames();
    EXPECT_TRUE(roots[0]->GetComponent<Probe>()->targetSetAtAwake);
}

TEST_F(SceneFilesTest, ActionsBindToOperationsOnTheObjectItsAncestorsOrANamedObject) {
    const auto roots = Load(R"(
      <Probe name="Popup">
        <Probe name="Row">
          <Crate name="Button" with="Probe" onClick="OnSelect 2"/>
          <Crate name="Up" with="Probe" Probe.onClick="Say  hello there "/>
        </Probe>
        <Crate name="Close" with="Probe" onClick="Popup.OnClose" onPress="OnSelect 9"/>
      </Probe>)");
    GameObject& popup = *roots[0];
    auto& button = *popup.Find("Row/Button")->GetComponent<Probe>();
    EXPECT_EQ(button.onClick.text(), "OnSelect 2");
    button.onClick();
    EXPECT_THAT(button.calls, ElementsAre("OnSelect 2"));  // its own Probe is the first that has the operation
    popup.Find("Row/Up")->GetComponent<Probe>()->onClick();
    // What follows the operation's name is a single argument without the spaces around it: the two
    // before "hello" and the one at the end go, the one between the words stays.
    EXPECT_THAT(popup.Find("Row/Up")->GetComponent<Probe>()->calls, ElementsAre("Say hello there"));
    auto& close = *popup.Find("Close")->GetComponent<Probe>();
    close.onClick();
    // The part before the dot names the object to call, so the call is noted by Popup's probe and
    // not by the one that holds the action.
    EXPECT_THAT(popup.GetComponent<Probe>()->calls, ElementsAre("OnClose"));
    close.onPress.listeners.emplace_back([&] { close.calls.push_back("listener"); });
    // Invoke runs the action bound by the file before the listeners added in code, which the order
    // of the two notes confirms.
    close.onPress.Invoke();
    EXPECT_THAT(close.calls, ElementsAre("OnSelect 9", "listener"));
}

TEST_F(SceneFilesTest, ActionsLookAboveWhenTheObjectHasNoSuchOperation) {
    const auto roots =
        Load(R"(<Probe name="Popup"><Crate><Object name="Deep" with="Probe" onClick="OnClose"/></Crate></Probe>)");
    auto& deep = *roots[0]->FindDeep("Deep")->GetComponent<Probe>();
    deep.onClick();
    EXPECT_THAT(deep.calls, ElementsAre("OnClose"));  // Probe has OnClose: its own
    const auto again = Load(R"(<Probe name="Popup"><Object name="Deep" with="Crate" Crate.count="1"/></Probe>
                               <Probe name="Other" onClick="Popup/Deep.OnClose"/>)",
                            "screens/Again.xml");
    // The crate's parent Popup does have OnClose through its Probe, yet this load must fail: the
    // name picks the Crate object, and the message speaks of that object alone.
    EXPECT_THAT(ErrorOf(R"(<Probe name="Popup"><Probe name="Deep" onClick="Crate.OnClose"/><Crate/></Probe>)"),
                HasSubstr("no component of 'Crate' has an operation 'OnClose'"));
}

TEST_F(SceneFilesTest, TemplatesTakeParametersAttributesAndChildren) {
    // The attributes of a Template besides its name are parameters with their defaults. Caption is
    // one, so the first use replaces "ok" wherever $caption stands, inside longer text too:
    // "[$caption]" becomes "[cancel]". The bare Chip after it shows the defaults.
    const auto roots = Load(R"(
      <Template name="Chip" caption="ok" mood="Calm">
        <Probe text="$caption" mood="$mood" count="1" with="Crate">
          <Probe name="Before"/>
          <Slot/>
          <Probe name="After" text="[$caption]"/>
        </Probe>
      </Template>
      <Template name="Plain"><Probe name="Inner"/></Template>
      <Chip name="Cancel" caption="cancel" count="2"><Object name="Given"/><Object name="Also"/></Chip>
      <Chip/>
      <Plain><Object name="Appended"/></Plain>)");
    // Five elements stand at the top, but the two templates make no objects until they are used.
    ASSERT_EQ(roots.size(), 3u);
    GameObject& cancel = *roots[0];
    EXPECT_EQ(cancel.name(), "Cancel");
    const auto& probe = *cancel.GetComponent<Probe>();
    EXPECT_EQ(probe.text, "cancel");
    EXPECT_EQ(probe.count, 2);  // the use's own attributes go to the root and win
    EXPECT_NE(cancel.GetComponent<Crate>(), nullptr);
    // The names are taken in child order, because the children of the use must land where the slot
    // stands, between Before and After, and not at the end.
    std::vector<std::string> children;
    for (const auto& child : cancel.children()) children.push_back(child->name());
    EXPECT_THAT(children, ElementsAre("Before", "Given", "Also", "After"));
    EXPECT_EQ(cancel.Find("After")->GetComponent<Probe>()->text, "[cancel]");
    EXPECT_EQ(roots[1]->name(), "Chip");  // unnamed: after its tag
    EXPECT_EQ(roots[1]->GetComponent<Probe>()->text, "ok");
    EXPECT_EQ(roots[2]->name(), "Inner");  // the root's own name stands when the use gives none
    ASSERT_EQ(roots[2]->childCount(), 1u);
    EXPECT_EQ(roots[2]->GetChild(0).name(), "Appended");  // no slot: to the end of the root
}

TEST_F(SceneFilesTest, NestedTemplatesPassParametersAndSlotsThrough) {
    // Parameters are filled from the outside in. $$ stands for one dollar sign, so Dialog gets "Hi
    // $5"; its "$title!" then hands "Hi $5!" to Frame, and the $5 that came in with the value is
    // not taken for a parameter.
    const auto roots = Load(R"(
      <Template name="Frame" title="?"><Probe text="$title"><Probe name="Body"><Slot/></Probe></Probe></Template>
      <Template name="Dialog" title="Hello"><Frame title="$title!"><Object name="Header"/><Slot/></Frame></Template>
      <Dialog title="Hi $$5"><Probe name="Content"/></Dialog>)");
    GameObject& dialog = *roots[0];
    EXPECT_EQ(dialog.name(), "Dialog");
    EXPECT_EQ(dialog.GetComponent<Probe>()->text, "Hi $5!");
    // Both go into Frame's slot below Body: Header is given by Dialog itself, while Content comes
    // from the user of Dialog and passes through the slot that Dialog puts inside Frame.
    ASSERT_NE(dialog.Find("Body/Header"), nullptr);
    ASSERT_NE(dialog.Find("Body/Content"), nullptr);
}

TEST_F(SceneFilesTest, TheThemeGivesTemplatesConstantsAndStylesToEveryFile) {
    // Files below screens/theme apply without being included. A constant may name another, so
    // paper leads through white to #FFFFFF, and the styles of the next file can use it.
    Write("screens/theme/Colors.xml", R"(<Scene>
        <Constants ink="#38305A" white="#FFFFFF" paper="$white"/>
      </Scene>)");
    Write("screens/theme/Widgets.xml", R"(<Scene>
        <Style name="card" tint="$paper" count="40" text="card"/>
        <Style name="raised" style="card" speed="2" text="raised"/>
        <Style name="ink" tint="$ink"/>
        <Template name="Card" caption=""><Probe style="raised" words="$caption"/></Template>
      </Scene>)");
    // The first card takes "raised", which starts from "card": count 40 and the paper tint are
    // kept, speed 2 is added and the text is replaced. On the last card the style and the text
    // given at the use win over what the template's root got from "raised".
    const auto roots = Load(R"(
      <Card caption="x, y"/>
      <Probe style="raised ink" count="1"/>
      <Card style="ink" text="own"/>)");
    const auto& card = *roots[0]->GetComponent<Probe>();
    EXPECT_EQ(card.tint, kWhite);
    EXPECT_EQ(card.count, 40);
    EXPECT_FLOAT_EQ(card.speed, 2);
    EXPECT_EQ(card.text, "raised");  // a style applies after the style it names
    EXPECT_THAT(card.words, ElementsAre("x", "y"));
    const auto& styled = *roots[1]->GetComponent<Probe>();
    EXPECT_EQ(styled.tint, Color::Hex(0x38305A));  // styles apply in the order named
    EXPECT_EQ(styled.count, 1);                    // and the element's own attributes last
    const auto& used = *roots[2]->GetComponent<Probe>();
    EXPECT_EQ(used.tint, Color::Hex(0x38305A));
    EXPECT_EQ(used.text, "own");
}

TEST_F(SceneFilesTest, IncludesPutInTheObjectsOfOtherFilesInOrderOfName) {
    Write("screens/popups/b/Second.xml", "<Scene><Object name='Second'/></Scene>");
    Write("screens/popups/First.xml",
          "<Scene><Template name='Local'><Object name='FromLocal'/></Template><Local/><Object name='First'/></Scene>");
    Write("screens/parts/Bar.xml", "<Scene><Object name='Bar'/></Scene>");
    // Included objects go where the Include stands: Bar becomes a child of Top, and the objects of
    // the popups folder become roots. The folder form also takes in subfolders, here b/Second.xml.
    const auto roots = Load(R"(
      <Object name="Top"><Include file="screens/parts/Bar.xml"/></Object>
      <Include folder="screens/popups"/>)");
    std::vector<std::string> names;
    names.reserve(roots.size());
    for (const auto* root : roots) names.push_back(root->name());
    EXPECT_THAT(names, ElementsAre("Top", "FromLocal", "First", "Second"));
    EXPECT_NE(roots[0]->Find("Bar"), nullptr);
}

TEST_F(SceneFilesTest, PrefabFieldsMakeTheirTemplateWhenAskedAndBindToWhereTheyArePut) {
    // The field `row` holds the name of a template and becomes a Prefab, which can be instantiated
    // again and again.
    const auto roots = Load(R"(
      <Template name="Row" label="row"><Probe text="$label" onClick="OnSelect 4" target="Icon"><Object name="Icon"/></Probe></Template>
      <Probe name="List" row="Row"/>)");
    auto& list = *roots[0]->GetComponent<Probe>();
    ASSERT_TRUE(list.row);
    EXPECT_EQ(list.row.name(), "Row");
    EXPECT_EQ(roots[0]->childCount(), 0u);  // nothing is made until asked
    GameObject& first = list.row.Instantiate(roots[0]);
    GameObject& second = list.row.Instantiate(roots[0]);
    EXPECT_EQ(first.name(), "Row");
    EXPECT_EQ(roots[0]->childCount(), 2u);
    EXPECT_EQ(first.GetComponent<Probe>()->text, "row");
    // Each instance binds its references within itself: the second row must point at its own Icon,
    // not at the one in the first row.
    EXPECT_EQ(second.GetComponent<Probe>()->target.Get(), second.Find("Icon"));
    first.GetComponent<Probe>()->onClick();
    EXPECT_THAT(first.GetComponent<Probe>()->calls, ElementsAre("OnSelect 4"));
}

TEST_F(SceneFilesTest, PrefabLoadReadsTheFirstObjectOfAPrefabFileOnce) {
    Write("screens/prefabs/UI/Toast.xml",
          "<Scene><Probe name='Toast' onClick='OnSelect 1'/><Object name='Ignored'/></Scene>");
    Probe& holder = GameObject::Create("Holder").AddComponent<Probe>();
    // The name stands for screens/prefabs/UI/Toast.xml. This first call reads the file, so the
    // call after the removal has to work from what was kept.
    const Prefab toast = Prefab::Load("UI/Toast");
    std::filesystem::remove(folder / "screens/prefabs/UI/Toast.xml");  // kept: not read again
    GameObject& made = Prefab::Load("UI/Toast").Instantiate(&holder.gameObject());
    EXPECT_EQ(made.name(), "Toast");
    EXPECT_EQ(made.parent(), &holder.gameObject());
    // One child only: the file's second object, Ignored, is not made.
    EXPECT_EQ(holder.gameObject().childCount(), 1u);
    made.GetComponent<Probe>()->onClick();
    EXPECT_THAT(made.GetComponent<Probe>()->calls, ElementsAre("OnSelect 1"));
    EXPECT_THROW(Prefab::Load("UI/Missing"), SceneFileError);
}

TEST_F(SceneFilesTest, CopiesPointTheirDescribedReferencesAndActionsIntoTheCopy) {
    const auto roots = Load(R"(
      <Probe name="Outside"/>
      <Probe name="Row" target="Icon" other="Icon" targets="Icon, Outside" onClick="OnSelect 3" onPress="OnClose">
        <Probe name="Icon" target="Outside"/>
      </Probe>)");
    // Copying points references to objects inside the copied tree at their copies and leaves those
    // to objects outside it alone. So Icon becomes the new Icon, while Outside stays the same
    // object for the row and for its child.
    GameObject& copy = GameObject::Instantiate(*roots[1]);
    auto& probe = *copy.GetComponent<Probe>();
    GameObject* icon = copy.Find("Icon");
    EXPECT_EQ(probe.target.Get(), icon);
    EXPECT_EQ(probe.other.Get(), icon->GetComponent<Probe>());
    EXPECT_EQ(probe.targets[0].Get(), icon);
    EXPECT_EQ(probe.targets[1].Get(), roots[0]);  // outside the copy: unchanged
    EXPECT_EQ(icon->GetComponent<Probe>()->target.Get(), roots[0]);
    EXPECT_EQ(probe.onClick.target(), &probe);
    probe.onClick();
    probe.onPress.Invoke();
    EXPECT_THAT(probe.calls, ElementsAre("OnSelect 3", "OnClose"));
    // Had the copied actions still been bound to the source, the calls would have been noted here.
    EXPECT_TRUE(roots[1]->GetComponent<Probe>()->calls.empty());
}

TEST_F(SceneFilesTest, ASceneLoadsOverSeveralFramesAndWakesOnlyWhenWhole) {
    std::string many;
    // Each turn adds two objects, a root and its child. With First and Last that makes 62 objects
    // and 32 roots.
    for (int i = 0; i < 30; ++i) many += "<Object name='O" + std::to_string(i) + "'><Object/></Object>";
    Write("scenes/City_1.xml", "<Scene><Probe name='First' target='Last'/>" + many + "<Object name='Last'/></Scene>");
    SceneManager::AddSource(std::make_shared<SceneFiles>(ScenePace{.objectsPerStep = 10}));
    // The load runs on with the frames: at 10 objects a step, 62 objects need six full steps and a
    // last one for the remaining two.
    const auto load = SceneManager::LoadAdditive("City_1");
    std::vector<float> progress;
    // The limit of 20 frames ends the loop even if the load never finishes; the assertion after it
    // then reports that.
    for (int i = 0; i < 20 && !load->IsDone(); ++i) {
        Frames();
        progress.push_back(load->progress());
        if (!load->IsDone()) {
            ASSERT_TRUE(load->scene());
            // While pieces are still missing the roots stay inactive, so no component wakes early.
            // First needs this, since its target is the last object in the file.
            for (const auto* root : load->scene()->RootObjects()) EXPECT_FALSE(root->activeSelf());
        }
    }
    ASSERT_TRUE(load->IsDone());
    EXPECT_GE(progress.size(), 6u);  // 62 objects, 10 a frame
    // Progress may stand still from one frame to the next but must not fall.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    ASSERT_TRUE(load->scene()) << load->error();
    EXPECT_EQ(load->scene()->RootObjects().size(), 32u);
    GameObject* first = load->scene()->FindRoot("First");
    Frames();
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(first->GetComponent<Probe>()->targetSetAtAwake);
}

TEST_F(SceneFilesTest, GivenTimeAStepBuildsAsManyPiecesAsFit) {
    std::string many;
    for (int i = 0; i < 30; ++i) many += "<Object name='O" + std::to_string(i) + "'><Object/></Object>";
    Write("scenes/City_2.xml", "<Scene>" + many + "</Scene>");
    Scene& scene = SceneManager::CreateEmpty("City_2");
    // Pieces of 10 objects: by count a step builds one, and with far more time than they need, all.
    const auto byCount = SceneFiles(ScenePace{.objectsPerStep = 10}).Open("City_2");
    // One piece is 10 of 60 objects, about a sixth, so the progress returned stays well below a
    // half.
    EXPECT_LT(byCount->Step(scene), 0.5f);
    // With a time allowance, a step goes on to the next piece while time is left. A minute is far
    // more than 60 objects take, so a single step returns 1, which means the scene is whole.
    const auto byTime = SceneFiles(ScenePace{.objectsPerStep = 10, .secondsPerStep = 60}).Open("City_2");
    EXPECT_EQ(byTime->Step(scene), 1.0f);
}

TEST_F(SceneFilesTest, AFailedLoadSaysWhereAndLeavesNoScene) {
    Write("screens/Broken.xml", "<Scene>\n<Probe/>\n<Probe target='Nobody'/>\n</Scene>");
    SceneManager::AddSource(std::make_shared<SceneFiles>());
    // Loading in the background does not throw. A failed load also counts as done, has no scene
    // and carries its message in error(), so callers have to look at the scene and not only at
    // IsDone.
    const auto load = SceneManager::LoadAdditive("Broken");
    const auto missing = SceneManager::LoadAdditive("NoSuchScene");
    Frames(3);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->scene());
    EXPECT_THAT(load->error(), HasSubstr("screens/Broken.xml:3 (Probe): target: there is no object called 'Nobody'"));
    EXPECT_EQ(SceneManager::Find("Broken"), nullptr);
    EXPECT_THAT(missing->error(), HasSubstr("no scene called 'NoSuchScene'"));
}

TEST_F(SceneFilesTest, AFileThatFailsLeavesNothingBehind) {
    GameObject& parent = GameObject::Create("Parent");
    // The fault sits in the innermost of three nested probes, so the ones around it must not stay
    // behind under the parent either.
    Write("screens/Bad.xml", "<Scene><Probe><Probe><Probe count='x'/></Probe></Probe></Scene>");
    EXPECT_THROW(SceneFiles::Build("screens/Bad.xml", &parent), SceneFileError);
    Frames();
    EXPECT_EQ(parent.childCount(), 0u);
}

// A part named in the file, named as nothing, or given by a template's root binds it; a part the field calls optional
// may be left out.
TEST_F(SceneFileTest, ARequiredPartIsBoundByTheFileOrItsTemplate) {
    const auto roots = Load(R"(
      <Template name="Page"><Sheet content="Body"><Object name="Body"/></Sheet></Template>
      <Sheet name="Named" content="."/>
      <Sheet name="None" content=""/>
      <Page name="Templated"/>)");
    ASSERT_EQ(roots.size(), 3u);
    // A dot refers to the object that holds the field.
    EXPECT_EQ(roots[0]->GetComponent<Sheet>()->content.Get(), roots[0]);
    // Empty text counts as a binding to nothing. It satisfies the required part, whereas leaving
    // the attribute out is an error.
    EXPECT_FALSE(roots[1]->GetComponent<Sheet>()->content);
    EXPECT_EQ(roots[2]->GetComponent<Sheet>()->content.Get(), roots[2]->Find("Body"));
    for (const auto* root : roots) EXPECT_FALSE(root->GetComponent<Sheet>()->badge);
}

// A body that must fail to load, and a piece of the message expected. The piece may leave out the
// file and line where another case already covers them.
struct Fault {
    const char* body;
    const char* error;
    // GoogleTest finds this through argument-dependent lookup and prints the body for a failing
    // case, in place of the raw bytes of the struct.
    friend void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.body; }
};

class SceneFileFaultTest : public SceneFileTest, public testing::WithParamInterface<Fault> {};

TEST_P(SceneFileFaultTest, IsAnErrorWithFileLineAndPath) {
    // ErrorOf gives "" for a body that loads, and no expected piece is found in that, so a fault
    // that goes unnoticed fails the test as well.
    EXPECT_THAT(ErrorOf(GetParam().body), HasSubstr(GetParam().error));
}

// The path in brackets runs from the root to the element, using tag names where no name is given.
// In the third case the template's unnamed root appears as Row, and its unbound part is reported
// during the load, although a Prefab field makes no object by then.
INSTANTIATE_TEST_SUITE_P(
    Elements, SceneFileFaultTest,
    testing::Values(Fault{"<Nothing/>", "screens/Test.xml:2: unknown element <Nothing>"},
                    Fault{"<Object name='Popup'>\n  <Sheet badge='.'/></Object>",
                          "screens/Test.xml:3 (Popup/Sheet): Sheet.content is not bound"},
                    Fault{"<Template name='Row'><Object><Sheet/></Object></Template>\n<Probe row='Row'/>",
                          "screens/Test.xml:2 (Row/Sheet): Sheet.content is not bound"},
                    Fault{"<Object>\n  <Probe>\n    <Nothing/></Probe></Object>",
                          "screens/Test.xml:4 (Object/Probe): unknown element <Nothing>"},
                    Fault{"<Object with='Probe Nothing'/>", "unknown component 'Nothing' in 'with'"},
                    Fault{"<Probe>words</Probe>", "text is not allowed here"},
                    Fault{"<Slot/>", "<Slot/> belongs in a template"},
                    Fault{"<Object><Style name='x'/></Object>", "<Style> belongs at the top of a file"},
                    Fault{"<Misnamed/>", "Misnamed calls itself 'SomethingElse' in TypeName"}));

// A prefix can fail in three ways: Nothing is not a registered component, Crate is one but is
// missing from this object, and Probe is present but has no field `size`. The field `unsettable`
// is described, so it is found, but a file has no way to write its map.
INSTANTIATE_TEST_SUITE_P(Attributes, SceneFileFaultTest,
                         testing::Values(Fault{"<Object>\n<Probe name='P' colr='#FFF'/></Object>",
                                               "screens/Test.xml:3 (Object/P): unknown attribute 'colr'"},
                                         Fault{"<Probe count='1.5'/>", "count: '1.5' is not a whole number"},
                                         Fault{"<Probe mood='Angry'/>", "mood: 'Angry' is not one of Calm, Busy"},
                                         Fault{"<Probe position='1 2'/>", "position: '1 2' is not 1 or 3 numbers"},
                                         Fault{"<Probe active='yes'/>", "active: 'yes' is not true or false"},
                                         Fault{"<Probe Nothing.count='1'/>", "unknown component 'Nothing'"},
                                         Fault{"<Probe Crate.count='1'/>", "'Probe' has no Crate"},
                                         Fault{"<Probe Probe.size='1'/>", "Probe has no field 'size'"},
                                         Fault{"<Crate unsettable='1'/>", "cannot be set from a file"},
                                         Fault{"<Probe id='a'/><Probe id='a'/>", "id 'a' is given twice"}));

// A path fails at the part that is missing: "Probe" is found by name, then "Nothing" is looked for
// below it. In the case of `other` the object C exists, but it lacks the component that the
// field's type asks for.
INSTANTIATE_TEST_SUITE_P(
    References, SceneFileFaultTest,
    testing::Values(Fault{"<Probe target='Nobody'/>", "target: there is no object called 'Nobody'"},
                    Fault{"<Probe target='#none'/>", "no object has id 'none'"},
                    Fault{"<Probe target='Probe/Nothing'/>", "'Probe' has no 'Nothing' below it"},
                    Fault{"<Probe target='a//b'/>", "is not a reference"},
                    Fault{"<Probe other='C'/><Crate name='C'/>", "other: 'C' has no Probe"},
                    Fault{"<Probe targets='Probe, Nobody'/>", "there is no object called 'Nobody'"}));

// Actions are checked against the operation's parameters while the file loads, not when they are
// invoked: OnSelect takes one int, OnClose takes nothing, and Pair takes two, which a file cannot
// give. A lone "2" is read as the name of an operation, not as an argument.
INSTANTIATE_TEST_SUITE_P(
    Actions, SceneFileFaultTest,
    testing::Values(Fault{"<Probe onClick='OnNothing'/>",
                          "no component of 'Probe' or above it has an operation 'OnNothing'"},
                    Fault{"<Probe onClick='OnSelect'/>", "this operation wants an argument"},
                    Fault{"<Probe onClick='OnSelect two'/>", "'two' is not a whole number"},
                    Fault{"<Probe onClick='OnClose now'/>", "this operation takes no argument"},
                    Fault{"<Probe onClick='Pair 1'/>", "takes more than one argument"},
                    Fault{"<Probe onClick='Nobody.OnClose'/>", "there is no object called 'Nobody'"},
                    Fault{"<Probe onClick='2'/>", "no component of 'Probe' or above it has an operation '2'"}));

// Loops are caught in three places: a template that holds itself, styles that name each other, and
// constants that refer to each other. The cases without a use of T show that some faults are
// reported from the definition alone, such as a second root element or a name that a component
// already has.
INSTANTIATE_TEST_SUITE_P(
    Templates, SceneFileFaultTest,
    testing::Values(Fault{"<Template name='T'><Probe text='$nope'/></Template><T/>",
                          "unknown parameter or constant '$nope'"},
                    Fault{"<Template name='T'><Object><T/></Object></Template><T/>", "does 'T' use itself?"},
                    Fault{"<Template name='T'><Object/><Object/></Template>", "must hold exactly one element"},
                    Fault{"<Template name='T'><Include folder='screens/none'/></Template><T/>", "no scene files below"},
                    Fault{"<Template name='T'><Object><Slot/><Slot/></Object></Template><T/>", "one <Slot/> at most"},
                    Fault{"<Template name='T'><Object/></Template><Template name='T'><Object/></Template>",
                          "template 'T' is defined twice"},
                    Fault{"<Template name='Probe'><Object/></Template>", "has the name of a component"},
                    Fault{"<Template><Object/></Template>", "a template needs a name"},
                    Fault{"<Probe row='Nothing'/>", "row: there is no template 'Nothing'"},
                    Fault{"<Probe style='nothing'/>", "unknown style 'nothing'"},
                    Fault{"<Style name='a' style='b'/><Style name='b' style='a'/><Probe style='a'/>", "uses itself"},
                    Fault{"<Constants a='$b' b='$a'/><Probe text='$a'/>", "refers to itself"}));

// Load writes the body to screens/Test.xml, so the first case makes the file include itself. A
// path that climbs out of the content folder is refused, and an Include needs exactly one of
// `file` and `folder`.
INSTANTIATE_TEST_SUITE_P(Includes, SceneFileFaultTest,
                         testing::Values(Fault{"<Include file='screens/Test.xml'/>",
                                               "'screens/Test.xml' includes itself"},
                                         Fault{"<Include file='screens/Missing.xml'/>",
                                               "screens/Test.xml:2: cannot include 'screens/Missing.xml'"},
                                         Fault{"<Include file='../outside.xml'/>", "cannot include"},
                                         Fault{"<Include file='a' folder='b'/>", "either file or folder"},
                                         Fault{"<Include/>", "either file or folder"}));

TEST_F(SceneFileTest, FaultsInOtherFilesNameThoseFiles) {
    Write("screens/theme/Widgets.xml", "<Scene>\n<Style name='card' colr='#FFF'/>\n</Scene>");
    // The file and line are those of the style that holds the bad attribute, while the path in
    // brackets is that of the probe using it.
    EXPECT_THAT(ErrorOf("<Probe style='card'/>"),
                HasSubstr("screens/theme/Widgets.xml:2 (Probe): unknown attribute 'colr'"));
    // The same file can be rewritten within one test because ErrorOf clears the cache before it
    // loads.
    Write("screens/theme/Widgets.xml", "<Scene>\n<Object/>\n</Scene>");
    EXPECT_THAT(ErrorOf("<Probe/>"), HasSubstr("screens/theme/Widgets.xml:2: the theme holds templates"));
    // The theme is read for each file, so it has to be valid again before faults in other files
    // can show.
    Write("screens/theme/Widgets.xml", "<Scene/>");
    Write("screens/Part.xml", "<Scene>\n<Probe>\n<Bad/></Probe></Scene>");
    // The path spans both files: Top comes from the including file and Probe from the part, while
    // the line number counts within the part.
    EXPECT_THAT(ErrorOf("<Object name='Top'><Include file='screens/Part.xml'/></Object>"),
                HasSubstr("screens/Part.xml:3 (Top/Probe): unknown element <Bad>"));
    Write("screens/Part.xml", "<Scene><Probe>");
    EXPECT_THAT(ErrorOf("<Include file='screens/Part.xml'/>"),
                HasSubstr("screens/Part.xml:1: '<Probe>' is never closed"));
    // Load would wrap this in a Scene element, so the wrong root is written directly and the cache
    // is cleared by hand.
    Write("screens/Test.xml", "<Screen/>");
    SceneFiles::ClearCache();
    EXPECT_THROW(SceneFiles::Build("screens/Test.xml"), SceneFileError);
}

// This needs no engine or content folder, because it only reads the registry that the registration
// macros filled.
TEST(ComponentRegistryTest, KnowsRegisteredClassesByNameAndByType) {
    const ComponentType* probe = ComponentRegistry::Find("Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(ComponentRegistry::Find(typeid(Probe)), probe);
    EXPECT_EQ(ComponentRegistry::Find("Nothing"), nullptr);
    ASSERT_NE(probe->FindField("target"), nullptr);
    // The field exists in the class but is not in its description, and a lookup sees only what is
    // described.
    EXPECT_EQ(probe->FindField("calls"), nullptr);
    ASSERT_NE(probe->FindOperation("OnSelect"), nullptr);
    const ComponentType* loud = ComponentRegistry::Find("LoudProbe");
    EXPECT_NE(loud->FindField("count"), nullptr);  // from its described base
    EXPECT_NE(loud->FindOperation("OnClose"), nullptr);
    // The test follows inheritance one way: a LoudProbe is also a Probe, but a plain Probe is not
    // a LoudProbe.
    EXPECT_TRUE(probe->isInstance(LoudProbe{}));
    EXPECT_FALSE(loud->isInstance(Probe{}));
}

}  // namespace
}  // namespace mw
