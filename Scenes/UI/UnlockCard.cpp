/*
 * Assembles the unlock card and its two choices out of components that do the work later, once the
 * screen runs. The filler on the card drives the picture and percentage, and two togglers tie it
 * to two groups of elements: the screen's ordinary ones and the choices. The two choice buttons
 * are wired the opposite way, hiding the choices and bringing the ordinary elements back. They
 * share one checker and one customization channel, and that same checker is returned to the
 * caller. Objects are created before the wiring that points at them, so the order of the steps
 * matters.
 */
#include "Scenes/UI/UnlockCard.h"

#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Audio/Channels/SwitchAudioVolumeChannelSo.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/Unlock/CarFiller.h"
#include "Runtime/Collection/Unlock/CarFillerControllers.h"
#include "Runtime/Collection/Unlock/TweensPlayer.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"
#include "Runtime/UI/Unlock/UnlockButtons.h"
#include "Scenes/Collection/CollectionAssets.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/UI/UiAssets.h"
#include "Scenes/UI/UiKit.h"
#include "Scenes/Wire.h"

namespace Scenes {

using namespace UiKit;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using namespace Tarvio::Collection;

namespace {

// Silhouette and coloured picture both come from here with the same size and position, so one lies
// exactly over the other. No sprite is set at this point.
Image* Picture(RectTransform* parent, const char* name, Engine::Vector2 size) {
    RectTransform* rect = Place(parent, name, {0.f, 0.5f}, size, {24.f, 0.f});
    Image* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// The card: car picture on the left (silhouette behind, colours filling from the left, a glow
// behind both once full), "NEXT CAR", the car's name and the percentage on the right.
CarFiller* BuildCard(RectTransform* card, CarFillerTemporaryTester*& tester) {
    RoundedBox(card, Palette::Panel, 30)->SetRaycastTarget(false);
    // In a card 200 high, a picture of 156 leaves 22 above and below.
    const Engine::Vector2 pictureSize{250.f, 156.f};

    // A burst of sun rays behind the car once the bar is full, spilling past the card's edge.
    RectTransform* glowRect = Place(card, "Complete Rays", {0.f, 0.5f}, {300.f, 300.f}, {-2.f, 0.f});
    // Created before the pictures, so the rays are drawn behind them. The centre is at -2 + 150 =
    // 148, next to the picture's 24 + 125 = 149, and 300 units of height on a 200-high card spill
    // 50 over the top and bottom.
    Image* rays = glowRect->GetGameObject()->AddComponent<Image>();
    rays->SetSprite(Engine::UI::Sprites::Rays(256, 14));
    rays->SetColor({1.f, 0.86f, 0.25f, 0.9f});
    rays->SetRaycastTarget(false);

    // The silhouette has to come before the coloured picture, which covers it as it fills.
    Image* background = Picture(card, "Car Silhouette", pictureSize);
    Image* fill = Picture(card, "Car Picture", pictureSize);
    fill->SetType(Engine::UI::ImageType::Filled);
    fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    // At 0 only the silhouette shows; at 0.4 the left two fifths would be in colour.
    fill->SetFillAmount(0.f);

    Label(Place(card, "Caption", {1.f, 1.f}, {300.f, 40.f}, {-24.f, -22.f}), Key{"unlock.next_car"}, 28.f,
          Palette::Sun, Engine::UI::TextAnchor::MiddleRight);
    // Name and percentage are plain text, since components overwrite them; the caption above is a
    // fixed phrase and goes through the string table.
    Engine::UI::Text* name = Label(Place(card, "Car Name", {1.f, 1.f}, {320.f, 46.f}, {-24.f, -64.f}), "",
                                   36.f, Engine::Color::White(), Engine::UI::TextAnchor::MiddleRight);
    Engine::UI::Text* percent =
        Label(Place(card, "Percentage", {1.f, 0.f}, {300.f, 76.f}, {-24.f, 18.f}), "0%", 64.f,
              Engine::Color::White(), Engine::UI::TextAnchor::MiddleRight);

    auto* filler = card->GetGameObject()->AddComponent<CarFiller>();
    filler->wiring = {.fillImage = fill,
                      .percentageText = percent,
                      .completeRaysImage = rays,
                      .backgroundImage = background};
    // Handed back through the reference parameter because the return value is already the filler,
    // and the "Lose It" button needs the tester later.
    tester = card->GetGameObject()->AddComponent<CarFillerTemporaryTester>();
    tester->wiring = {.carFiller = filler, .carNameText = name};
    WireOptional(tester->wiring.levelPointsChannel, UiAssets::SendDriftPoints);
    return filler;
}

// Several groups can sit on the same owner, so a player has to be passed on by the returned
// pointer; looking it up by type would not tell them apart. `shown` is the state its elements take
// when the owner is enabled.
TweensPlayer* Group(Engine::GameObject* owner, const std::vector<Engine::GameObject*>& elements, bool shown) {
    auto* player = owner->AddComponent<TweensPlayer>();
    player->wiring.shownOnEnable = shown;
    for (Engine::GameObject* element : elements)
        player->AddElement(element, 0.25f);
    return player;
}

// Ties one group to the filler. `hide` says which way the group goes when the filler triggers the
// swap, so each group needs a toggler of its own.
void Toggle(Engine::GameObject* owner, CarFiller* filler, TweensPlayer* group, bool hide) {
    auto* toggler = owner->AddComponent<CarFillerElementsToggler>();
    toggler->wiring = {.carFiller = filler, .tweensPlayer = group, .hideElements = hide};
}

} // namespace

// `p.screen` must be set, as it is used at once. The checker, the groups and the togglers all live
// on that screen's object.
SendAddCarCustomizationChecker* BuildUnlockCard(const UnlockCardPlacement& p) {
    Engine::GameObject* screen = p.screen->GetGameObject();
    auto* checker = screen->AddComponent<SendAddCarCustomizationChecker>();
    Channels::OpenCarCustomizationChannelSo* channel = nullptr;
    // The channel stays null when its asset does not exist, and both buttons then receive that
    // null.
    WireOptional(channel, CollectionAssets::OpenCarCustomizationChannel);

    RectTransform* card = Place(p.screen, "Unlock Card", {0.5f, 0.5f}, {600.f, 200.f});
    card->SetPivot({0.5f, 0.5f});
    card->SetAnchoredPosition(p.cardPosition);
    CarFillerTemporaryTester* tester = nullptr;
    // Fills in `tester` as well, so this has to run before the "Lose It" button is wired.
    CarFiller* filler = BuildCard(card, tester);

    // The choices stand 150 to either side of the given point. At 280 wide they cover -290 to -10
    // and 10 to 290, a gap of 20.
    auto* get = PillButton(p.screen, "Get", {0.5f, 0.5f}, {280.f, 92.f},
                           p.choicesPosition + Engine::Vector2{-150.f, 0.f}, Key{"unlock.get"}, Palette::Go);
    auto* lose = PillButton(p.screen, "Lose It", {0.5f, 0.5f}, {280.f, 92.f},
                            p.choicesPosition + Engine::Vector2{150.f, 0.f}, Key{"unlock.lose_it"},
                            {0.45f, 0.5f, 0.6f, 1.f});

    // The two groups begin in opposite states and their togglers carry opposite flags, so ordinary
    // elements and choices trade places instead of showing together.
    TweensPlayer* ordinary = Group(screen, p.ordinaryElements, true);
    TweensPlayer* choices = Group(screen, {get->GetGameObject(), lose->GetGameObject()}, false);
    Toggle(screen, filler, ordinary, true);
    Toggle(screen, filler, choices, false);

    // Said under the choices when no advertisement could be shown.
    Engine::UI::Text* notice = Label(Place(p.screen, "No Video Notice", {0.5f, 0.5f}, {620.f, 44.f},
                                           p.choicesPosition + Engine::Vector2{0.f, -74.f}),
                                     Key{"unlock.no_video"}, 30.f, Engine::Color::White());
    // Belongs to neither group, so it is started inactive here and reached through
    // `failureNotice`. It sits 6 units under the buttons: its top is at -74 + 22 = -52, their
    // bottom at -46.
    notice->GetGameObject()->SetActive(false);

    auto* getButton = get->GetGameObject()->AddComponent<GetButton>();
    // Each choice also knows the other button. The order of hiding and showing is the reverse of
    // the togglers'.
    getButton->wiring = {.getButton = get,
                         .looseItButton = lose,
                         .tweenPlayersToHide = {choices},
                         .tweenPlayersToShow = {ordinary},
                         .sendAddCarCustomizationChecker = checker,
                         .openCarCustomizationChannel = channel,
                         .failureNotice = notice};
    WireRequired(getButton->wiring.screenFadeChannelSO, Assets::ScreenFadeChannel);
    WireOptional(getButton->wiring.switchAudioVolumeChannel, UiAssets::SwitchMusicVolume);
    // A null name is skipped, so the button gets just the exit channel of the screen it stands on.
    // The placement is expected to set one; this code does not check that.
    if (p.exitWinChannel) WireRequired(getButton->wiring.exitWinChannel, p.exitWinChannel);
    if (p.exitGameOverChannel) WireRequired(getButton->wiring.exitGameOverChannel, p.exitGameOverChannel);
    auto* loseButton = lose->GetGameObject()->AddComponent<LooseItButton>();
    // Takes no fade, volume or exit channel, unlike the other choice, but needs its own caption
    // and the card's tester.
    loseButton->wiring = {.looseItButton = lose,
                          .getButton = get,
                          .tweenPlayersToHide = {choices},
                          .tweenPlayersToShow = {ordinary},
                          .sendAddCarCustomizationChecker = checker,
                          .openCarCustomizationChannel = channel,
                          .caption = lose->GetGameObject()->GetComponentInChildren<Engine::UI::Text>(),
                          .carFillerTester = tester};
    // The caller must report through this instance, since both choices are wired to it.
    return checker;
}

} // namespace Scenes
