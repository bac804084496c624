/*
 * Builds both scenes by creating objects, adding components and connecting them by hand. Start-up
 * makes the root scope and hands it a loading screen. The game scene goes from the world to the
 * interface: controllers, tower and scenery, camera, bonuses, then the canvas loaded from a
 * layout, and last the links that need both sides to exist. Data files that can't be read are
 * logged or passed over, and building goes on with defaults. The game scope created here later
 * looks these components up by type, so what is built here and what the scope registers must
 * agree.
 */
#include "core/GameScenes.h"

#include "core/GameLifetimeScope.h"
#include "core/GameSceneTypes.h"
#include "core/LoadingScreen.h"
#include "core/ProjectLifetimeScope.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "tower/GodRays.h"
#include "tower/MeshControllerTemplates.h"
#include "tower/NpcTemplates.h"
#include "tower/PaintingCreator.h"
#include "tower/SceneryBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/FlyingCoins.h"
#include "ui/Loading.h"
#include "ui/TimeToAd.h"
#include "tower/Bounce.h"
#include "tower/CubeMesh.h"
#include "ui/TextPoint.h"
#include "ui/FloorLoopHud.h"
#include "ui/FloorsQueue.h"
#include "engine/ui/Button.h"
#include "features/Landmark.h"
#include "features/Milestones.h"
#include "services/Analytics.h"
#include "services/AnalyticsEnumNames.h"
#include "ui/ColorCorrection.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Layout.h"
#include "ui/Darker.h"
#include "ui/InterfaceLayouts.h"

namespace Keldrin {

// Hands over the two builder functions without running them; each scene is built when the scene
// manager calls its builder.
void GameScenes::Register() {
    Engine::SceneManager::RegisterScene(StartupIndex, StartupName, BuildStartup);
    Engine::SceneManager::RegisterScene(GameIndex, GameName, BuildGame);
}

// Overwrites the names in the shared static tables, so it has to run again after a language change
// for them to follow.
void GameScenes::WriteMilestoneAndLandmarkNames(const Localization& texts) {
    // The milestone table holds pointers, so its names can be written through a const reference;
    // the landmark table holds the objects themselves and needs a mutable one.
    for (const auto& location : Milestones::Items) {
        for (Milestones::Milestone* milestone : location) {
            milestone->Name = texts.GetMilestoneName(milestone->Id);
        }
    }
    for (auto& location : Landmark::All) {
        for (Landmark& landmark : location) {
            // Landmarks are looked up with the milestone getters, so their ids must have entries
            // among the milestone texts.
            landmark.Name = texts.GetMilestoneName(landmark.Id);
            landmark.Description = texts.GetMilestoneDescription(landmark.Id);
        }
    }
}

// The system language goes out as it was received, while the chosen one is turned into its
// analytics name first.
void GameScenes::ReportLanguage(std::string_view systemLanguage, Localization::Lang chosen) {
    Analytics::SendLang(systemLanguage, AnalyticsEnumNames::ToAnalyticsName(chosen));
}

void GameScenes::BuildStartup(Engine::Scene&) {
    // The loading screen lives under the root scope's object, so it survives the scene load with it.
    auto& root = Engine::GameObject::Create("ProjectLifetimeScope");
    auto& scope = root.AddComponent<ProjectLifetimeScope>();
    // A child of the scope's object, because its lifetime has to be the root's and not the
    // scene's.
    auto& canvas = Engine::GameObject::Create("LoadingScreen", &root);
    canvas.SetLayer(Engine::Layers::UI);
    canvas.AddComponent<Engine::UI::RectTransform>();
    canvas.AddComponent<Engine::UI::Canvas>().SetSortingOrder(100);
    auto& screen = canvas.AddComponent<LoadingScreen>();
    auto& logo = Engine::GameObject::Create("Logo", &canvas);
    logo.SetLayer(Engine::Layers::UI);
    logo.AddComponent<Engine::UI::RectTransform>().SetSize({600.0f, 600.0f});
    auto& image = logo.AddComponent<Engine::UI::Image>();
    image.SetColor({0.96f, 0.78f, 0.25f, 1.0f});
    // Faded out, it stays over the game: it must never take the touches meant for the interface.
    image.SetRaycastTarget(false);
    // The logo goes to the screen and the screen to the scope, so the scope receives it with its
    // image already set.
    screen.SetLogo(image);
    scope.SetLoadingScreen(screen);
}

namespace {

// The tower controller with what the scene sets on it, its painting creator and characters.
MeshController& BuildTower(Engine::GameObject& tower, AmbientMusic& music) {
    // Declared outside the try block because the tower is built from them on both paths.
    MeshControllerAssets assets;
    std::vector<MaterialPtr> main;
    try {
        const Engine::Json json = Engine::Resources::LoadJson(SceneAssets::Resource);
        SceneAssetsReader reader;
        reader.ReadMeshController(json, assets, JsonField(SceneAssets::Resource));
        // Assigned last in the block, so any failure to read leaves the list of main materials
        // empty.
        main = reader.ReadMainMaterials(json, JsonField(SceneAssets::Resource));
    } catch (const std::exception& e) {
        // The resources report the same file when they load; the tower keeps stand-in templates.
        Engine::Log::Warning(std::string("[GameScenes] Tower scene data not read: ") + e.what());
    }
    // A separate object holds the templates, which keeps them out of the tower's own hierarchy.
    auto& templates = Engine::GameObject::Create("Tower templates");
    // The main materials are moved away here; the assets are still needed below for the painting
    // material and count.
    MeshControllerScene scene = MakeMeshControllerTemplates(templates, assets, std::move(main));
    // The music component has to exist already, which is why BuildGame adds it before it builds
    // the tower.
    scene.Music = &music;
    auto& mesh = tower.AddComponent<MeshController>();
    // The scene data must be set before returning: BuildGame later reads the cube out of it for
    // the loading overlay.
    mesh.SetScene(std::move(scene));
    auto& paintings = tower.AddComponent<PaintingCreator>();
    paintings.SetMaterial(assets.PaintingMaterial);
    paintings.SetPaintingsCount(assets.PaintingsCount);
    return mesh;
}

// The scenery round the tower; without its data the tower stands alone.
void BuildSceneryOf(TowerEnvironment& environment) {
    SceneryAssets assets;
    try {
        SceneAssetsReader reader;
        reader.ReadScenery(Engine::Resources::LoadJson(SceneAssets::Resource), assets, JsonField(SceneAssets::Resource));
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[GameScenes] Scenery not read: ") + e.what());
        // Throws away whatever was read before the failure, so that the scenery is built from
        // plain defaults and not from half a file.
        assets = SceneryAssets();
    }
    BuildScenery(assets, environment);
}

} // namespace

namespace {

// The main canvas from its layout. Without it (a broken file) a bare canvas stands in with what the
// scope needs to find, and the game runs with no HUD to see.
Engine::GameObject& LoadMainCanvas() {
    // A failure is logged with its cause and not passed on, so control falls through to the canvas
    // built by hand below.
    try {
        return Engine::UI::Layout::Load(GameScenes::MainCanvasLayout);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, std::string("[GameScenes] The layout ") + GameScenes::MainCanvasLayout + " failed:");
    }
    auto& canvas = Engine::GameObject::Create("Canvas");
    canvas.SetLayer(Engine::Layers::UI);
    // Stretched to its parent, since there is no layout here to give it a size.
    canvas.AddComponent<Engine::UI::RectTransform>().Stretch();
    canvas.AddComponent<Engine::UI::Canvas>().SetSortingOrder(10);
    Engine::GameObject::Create("EventSystem", &canvas).AddComponent<Engine::UI::EventSystem>();
    auto& cover = Engine::GameObject::Create("NoInternet", &canvas);
    cover.AddComponent<NoInternet>();
    // Created hidden; the cover is there to be found, not to be seen at the start.
    cover.SetActive(false);
    return canvas;
}

// Gives null both when the canvas has no such child and when the child carries no Darker. The
// caller passes that null on unchecked.
Darker* DarkerNamed(Engine::GameObject& canvas, const char* name) {
    Engine::Transform* found = canvas.GetTransform().Find(name);
    return found ? found->GetGameObject().GetComponent<Darker>() : nullptr;
}

} // namespace

// The order matters in several places: the music comes before the tower, the tower before the
// loading block, and the canvas before everything placed on it. The components are connected last,
// when the objects on both sides exist.
void GameScenes::BuildGame(Engine::Scene&) {
    // Comes before the canvas is loaded, because the layout refers to these interface types.
    RegisterInterfaceLayoutTypes();
    BuildFixedSkyAndSun();
    // The scope is created first, yet its Configure looks for components added further down and
    // throws when one is missing. It therefore must not be configured before this function has
    // finished.
    Engine::GameObject::Create("GameLifetimeScope").AddComponent<GameLifetimeScope>();

    auto& game = Engine::GameObject::Create("Game");
    game.AddComponent<GameController>();
    game.AddComponent<LevelsController>();
    game.AddComponent<SoundController>();
    // Kept in a variable because the tower's scene data needs a pointer to it.
    auto& music = game.AddComponent<AmbientMusic>();
    auto& texts = game.AddComponent<Localization>();
    texts.SetLanguageReporter(ReportLanguage);
    texts.SetNamesUpdater(WriteMilestoneAndLandmarkNames);
    game.AddComponent<ResourcesController>();
    game.AddComponent<NotificationController>();
    game.AddComponent<SkinsController>();
    auto& services = Engine::GameObject::Create("Services");
    // Kept for later: the advertising service is given the UI controller once that exists on the
    // canvas.
    auto& ads = services.AddComponent<MaxAdsService>();
    services.AddComponent<AppsFlyerAnalyticsServiceImplementor>();
    auto& tower = Engine::GameObject::Create("Tower");
    // The reference is used twice more near the end, for the loading overlay's block and for the
    // quality shaders.
    MeshController& mesh = BuildTower(tower, music);
    BuildSceneryOf(tower.AddComponent<TowerEnvironment>());
    tower.AddComponent<LightController>();
    // The figure templates are loaded under an object of their own and handed over at once, so the
    // controller isn't left without its prefabs.
    tower.AddComponent<NpcController>().SetPrefabs(LoadNpcTemplates(Engine::GameObject::Create("Figure templates")));
    tower.AddComponent<UserInputCameraControl>();
    tower.AddComponent<Drone>();
    auto& maincamera = Engine::GameObject::Create("Main Camera");
    maincamera.SetTag("MainCamera");
    auto& camera = maincamera.AddComponent<Engine::Camera>();
    // Far enough for the planets and the stars round the camera.
    camera.SetNearClipPlane(1.0f);
    camera.SetFarClipPlane(9000.0f);
    // The interface's block previews and the overlay's figure are drawn only by their own cameras.
    camera.SetCullingMask(~((1u << Engine::Layers::Blocks) | (1u << Engine::Layers::Teacher)));
    // Copies the fog colour as it is at this moment, so distant things fade into the background. A
    // fog change made later doesn't reach the camera through this line.
    camera.SetBackgroundColor(Engine::RenderSettings::Active().fogColor);
    // Quality 1 is the scene's own look: a fresh install never applies its quality.
    maincamera.AddComponent<ColorCorrection>();
    auto& rig = maincamera.AddComponent<CameraForwardSmooth>();
    try {
        // The assignment happens after a successful read, so on an exception AutoRotate keeps the
        // value the component was created with.
        rig.AutoRotate = CameraForwardSmooth::ReadAutoRotate(Engine::Resources::LoadJson(SceneAssets::Resource));
    } catch (const std::exception&) {
        // Reported where the tower reads the same data; the camera keeps its yaw.
    }
    // A common parent for the ten bonus objects. Each bonus sits on an object of its own, so one
    // can be switched or moved without touching the others.
    auto& bonuses = Engine::GameObject::Create("Bonuses");
    {
        // The braces limit the name to its block, which lets the blocks below reuse it.
        auto& object = Engine::GameObject::Create("CakeBonus", &bonuses);
        object.AddComponent<CakeBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("CatBonus", &bonuses);
        object.AddComponent<CatBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("ChestBonus", &bonuses);
        object.AddComponent<ChestBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("DroneBonus", &bonuses);
        object.AddComponent<DroneBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("DuckgirlBonus", &bonuses);
        object.AddComponent<DuckgirlBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("EndPortalBonus", &bonuses);
        object.AddComponent<EndPortalBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("HoldManagerBonus", &bonuses);
        object.AddComponent<HoldManagerBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("ImpostersBonus", &bonuses);
        object.AddComponent<ImpostersBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("NewCharacterBonus", &bonuses);
        object.AddComponent<NewCharacterBonus>();
    }
    {
        auto& object = Engine::GameObject::Create("SpeedBonus", &bonuses);
        object.AddComponent<SpeedBonus>();
    }
    // From here on objects are added as children of this canvas, whether it came from the layout
    // or is the bare one.
    Engine::GameObject& canvas = LoadMainCanvas();
    {
        auto& object = Engine::GameObject::Create("UIController", &canvas);
        // The UI controller doubles as the advertising service's time-to-ad display, so the link
        // is made as soon as the component is there.
        ads.SetTimeToAd(&object.AddComponent<UIController>());
    }
    {
        auto& object = Engine::GameObject::Create("TutorialController", &canvas);
        object.AddComponent<TutorialController>();
    }
    {
        auto& object = Engine::GameObject::Create("TapProgress", &canvas);
        object.AddComponent<TapProgress>();
    }
    {
        auto& object = Engine::GameObject::Create("TasksPopup", &canvas);
        object.AddComponent<TasksPopup>();
        // Popups start switched off. The scope and the lookups below must still find them, so they
        // search with the argument true.
        object.SetActive(false);
    }
    {
        auto& object = Engine::GameObject::Create("CharactersMenu", &canvas);
        object.AddComponent<CharactersMenu>();
        object.SetActive(false);
    }
    {
        auto& object = Engine::GameObject::Create("FloorTypeUpgrades", &canvas);
        object.AddComponent<FloorTypeUpgrades>();
        object.SetActive(false);
    }
    {
        auto& object = Engine::GameObject::Create("DoubleMoneyPopup", &canvas);
        object.AddComponent<DoubleMoneyPopup>();
        object.SetActive(false);
    }
    if (!canvas.GetComponentInChildren<BuildMenu>(true)) {
        // Only when the main canvas failed to load: the scope still needs to find one.
        auto& object = Engine::GameObject::Create("BuildMenu", &canvas);
        object.AddComponent<BuildMenu>();
        object.SetActive(false);
    }
    // Added when the canvas doesn't already hold one, so there aren't two to choose from. Unlike
    // the build menu, it stays active.
    if (!canvas.GetComponentInChildren<FastUpgrade>(true)) {
        auto& object = Engine::GameObject::Create("FastUpgrade", &canvas);
        object.AddComponent<FastUpgrade>();
    }
    {
        auto& object = Engine::GameObject::Create("TapChallengePopup", &canvas);
        object.AddComponent<TapChallengePopup>();
        object.SetActive(false);
    }
    {
        auto& object = Engine::GameObject::Create("DoubleMoneyButton", &canvas);
        object.AddComponent<DoubleMoneyButton>();
    }
    {
        auto& object = Engine::GameObject::Create("DoubleSpeedTimer", &canvas);
        object.AddComponent<DoubleSpeedTimer>();
    }
    // The same test as for the build menu: a panel from the layout wins, and an extra one is made
    // just when there is none.
    if (!canvas.GetComponentInChildren<NewFloorType>(true)) {
        auto& object = Engine::GameObject::Create("NewFloorType", &canvas);
        object.AddComponent<NewFloorType>();
        object.SetActive(false);
    }
    {
        auto& object = Engine::GameObject::Create("AndroidRateUsPopup", &canvas);
        object.AddComponent<AndroidRateUsPopup>();
        object.SetActive(false);
    }
    {
        auto& object = Engine::GameObject::Create("ConsentPopup", &canvas);
        object.AddComponent<ConsentPopup>();
        object.SetActive(false);
    }
    {
        auto& object = Engine::GameObject::Create("MissionCompletedToast", &canvas);
        object.AddComponent<MissionCompletedToast>();
        object.SetActive(false);
    }
    // The HUD owns the location map.
    auto* ui = canvas.GetComponentInChildren<UIController>(true);
    auto* map = canvas.GetComponentInChildren<Map>(true);
    // Both are looked up by type and either can be null, so the link is made when both were found.
    if (ui && map) {
        ui->_map = map;
    }
    // The lookups in this block return null for anything the canvas lacks, and the setters receive
    // those nulls as they are.
    if (ui) {
        ui->SetDarkers(DarkerNamed(canvas, "_darkerOverUI"), DarkerNamed(canvas, "_darkBackground"));
        // Finds an effect by its path below the canvas, for example the child GodRays inside
        // ScreenEffects. The result is null if the path or the component is missing.
        auto effect = [&](const char* name) -> GodRays* {
            Engine::Transform* found = canvas.GetTransform().Find(name);
            return found ? found->GetGameObject().GetComponent<GodRays>() : nullptr;
        };
        ui->SetScreenEffects(effect("ScreenEffects/Vignette"), effect("ScreenEffects/GodRays"));
        ui->SetPopups(canvas.GetComponentInChildren<MessagePopup>(true), canvas.GetComponentInChildren<QuitConfirmPopup>(true));
        // Read from the canvas object itself, while the other parts are searched for among its
        // children.
        ui->SetHud(canvas.GetComponent<FloorLoopHud>());
        ui->SetFlyingCoins(canvas.GetComponentInChildren<FlyingCoins>(true));
        ui->SetRisingTexts(canvas.GetComponentInChildren<RisingTexts>(true));
        // Kept in a variable because the block further down is handed to the same overlay.
        auto* loading = canvas.GetComponentInChildren<Loading>(true);
        ui->SetOverlays(loading, canvas.GetComponentInChildren<TimeToAd>(true));
        // The loading overlay spins a copy of the tower's cube, on the layer only its own camera sees.
        if (loading && mesh.SceneData().Cube) {
            // Works on a copy, so that renaming it and switching its parts leaves the tower's own
            // cube as it was.
            Engine::GameObject& block = Engine::GameObject::Instantiate(*mesh.SceneData().Cube);
            block.SetName("LoadingBlock");
            // The bounce would move the block by itself while the overlay turns it, so it is
            // disabled on the copy.
            if (auto* bounce = block.GetComponent<Bounce>()) bounce->SetEnabled(false);
            // Activated explicitly, because a copy takes over the active state of its template.
            block.SetActive(true);
            loading->SetBlock(block.GetComponent<CubeMesh>());
        }
        // Collected in one struct and handed over in a single call, so the controller receives the
        // whole set together.
        UIController::FloorTypeWidgets widgets;
        widgets.Menu = canvas.GetComponentInChildren<BuildMenu>(true);
        widgets.Queue = canvas.GetComponentInChildren<FloorsQueue>(true);
        widgets.Upgrade = canvas.GetComponentInChildren<FastUpgrade>(true);
        widgets.Reveal = canvas.GetComponentInChildren<NewFloorType>(true);
        // If the path isn't there, the button keeps the struct's initial value.
        if (Engine::Transform* add = canvas.GetTransform().Find("BottomPanel/AddNewFloor")) {
            widgets.AddNewFloor = add->GetGameObject().GetComponent<Engine::UI::Button>();
        }
        // Gives the queue the ring in the top bar as its end. Find returns null when there is no
        // ring, and that null is passed on.
        if (widgets.Queue) widgets.Queue->SetEnd(canvas.GetTransform().Find("TopBar/Ring"));
        ui->SetFloorTypeWidgets(widgets);
    }
    // The texts write into the HUD's one builder and name the tiers the resources load; the
    // resources name the characters through the texts.
    auto* localization = game.GetComponent<Localization>();
    // Taken from the same object that received the component near the top of this function.
    auto* resources = game.GetComponent<ResourcesController>();
    // The two Construct calls depend on each other's objects, so either both are made or neither.
    if (ui && localization && resources) {
        // The tiers are fetched through a function and not copied, because the resources may not
        // have loaded them yet. The lambda holds a plain pointer, so the resources controller has
        // to live as long as the texts use it.
        localization->Construct(ui->_stringBuilder, [resources]() -> const std::vector<std::string>& { return resources->GetAllTiers(); });
        // The quality's block shaders reach the tower controller of the same scene.
        resources->Construct(ResourcesController::Links{[m = &mesh](const ShaderVariant& quality) { m->SetQualityShaders(quality); }, localization});
    }
}

} // namespace Keldrin
