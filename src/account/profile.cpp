/*
 * Builds the player's profile panel and runs the account changes made from it. The constructor
 * creates the widgets and then connects them; connectAccount later supplies the save manager, the
 * request channels and the log-out callback. Each change follows one path: the press handler
 * checks the fields, locks its button, keeps what it sent and sends it, and the completion handler
 * frees the button and, on success, copies the kept value into the save manager. Without a channel
 * the press handler reports a failed request instead. Logging out uploads a save first and asks
 * the player if that fails.
 */
#include "account/profile.h"

#include "account/login_credentials.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "account/save_manager.h"
#include "account/save_upload.h"
#include "account/server_reply.h"
#include "account/title_chooser.h"
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "engine/markup.h"
#include "pets/steeds.h"

#include <QJsonObject>

namespace account {

namespace {

// These prefixes leave their tags open, so the text appended after them takes their colour and
// size; the refusal ones end in orange for the reason that follows.
const QString kYellow = QStringLiteral("[center][color=yellow][font_size=45]");
const QString kRefusedName =
    QStringLiteral("[center][font_size=45][color=red]Username not changed\n[color=orange]");
const QString kRefusedPassword =
    QStringLiteral("[center][font_size=45][color=red]Password not changed\n[color=orange]");

// The 27 pets the completion counts.
constexpr qint64 core::GameState::*kPets[] = {&core::GameState::Timberwolf,
                                              &core::GameState::Treant,
                                              &core::GameState::Toad,
                                              &core::GameState::Scorpion,
                                              &core::GameState::FlamingCorgi,
                                              &core::GameState::ArcaneWisp,
                                              &core::GameState::Imp,
                                              &core::GameState::EnchantedBook,
                                              &core::GameState::Phoenix,
                                              &core::GameState::IceRavager,
                                              &core::GameState::BaneBeetle,
                                              &core::GameState::TheLast,
                                              &core::GameState::Beaver,
                                              &core::GameState::Squirrel,
                                              &core::GameState::RockGolem,
                                              &core::GameState::Leprechaun,
                                              &core::GameState::RockhopperPenguin,
                                              &core::GameState::ManaSprite,
                                              &core::GameState::Goblin,
                                              &core::GameState::RaidLeader,
                                              &core::GameState::JackLantern,
                                              &core::GameState::Dragon,
                                              &core::GameState::Unicorn,
                                              &core::GameState::Bunny,
                                              &core::GameState::Krampus,
                                              &core::GameState::Chronos,
                                              &core::GameState::Warbler};

// This list and the pets above hold pointers to members, so one loop can count each group.
// kPetsMax and kTrophiesMax below are the lengths of the two lists, so an added entry needs its
// maximum raised too.
constexpr qint64 challenges::Bosses::*kTrophies[] = {
    &challenges::Bosses::SnorgTrophy,      &challenges::Bosses::SpindlerTrophy,
    &challenges::Bosses::LeviathanTrophy,  &challenges::Bosses::DuneWormTrophy,
    &challenges::Bosses::MagcrashTrophy,   &challenges::Bosses::FacelessTrophy,
    &challenges::Bosses::NecrotisTrophy,   &challenges::Bosses::TyrantKingTrophy,
    &challenges::Bosses::ArmageddumTrophy, &challenges::Bosses::IceQueenTrophy,
    &challenges::Bosses::ToxiconTrophy,    &challenges::Bosses::TheFirstTrophy};

// The most each bar can show: gear counts reach 120 plus the ascensions.
constexpr double kToolsMax = 60;
constexpr double kPetsMax = 27;
constexpr double kTownMax = 480;
constexpr double kTrophiesMax = 12;
// Four mounts at 15 make 60 of this, which leaves 40 for the four levels together.
constexpr double kSteedsMax = 100;

engine::Button* button(const QString& name, const QString& text, QObject* parent) {
    auto* b = new engine::Button(name, parent);
    b->setText(text);
    return b;
}

engine::LineEdit* field(const QString& name, const QString& placeholder, bool secret,
                        QObject* parent) {
    auto* f = new engine::LineEdit(name, parent);
    f->setPlaceholder(placeholder);
    f->setSecret(secret);
    return f;
}

engine::Label* label(const QString& name, const QString& text, QObject* parent) {
    auto* l = new engine::Label(name, parent);
    l->setText(text);
    return l;
}

void setBar(engine::ProgressBar* bar, double value, double max) {
    // The maximum is set first because it can change between calls, and the value is meant for the
    // new range.
    bar->setMaxValue(max);
    bar->setValue(value);
}

} // namespace

Profile::Profile(core::GameManager& root, engine::Node* parent)
    : engine::Panel(QStringLiteral("Profile"), parent), root_(root) {
    PlayerName = new engine::RichLabel(QStringLiteral("PlayerName"), this);
    auto* titleBox = new engine::Control(QStringLiteral("ChangeTitleBox"), this);
    ChangeTitleButton =
        button(QStringLiteral("ChangeTitleButton"), QStringLiteral("Change Title"), titleBox);
    TitleList = new TitleChooser(root, this);
    TitleList->hide();
    ShowCompletionButton =
        button(QStringLiteral("ShowCompletionButton"), QStringLiteral("Show Completion"), this);
    // These builders fill the pointers that the connections below use, so they have to run before
    // them.
    buildCompletion();
    buildForms();
    buildDialog();
    LogoutButton = button(QStringLiteral("LogoutButton"), QStringLiteral("Log Out"), this);
    buildLogoutConfirm();

    connect(ChangeTitleButton, &engine::Button::pressed, this,
            &Profile::_on_change_title_button_pressed);
    connect(TitleList, &TitleChooser::titleChosen, this, &Profile::writeCaption);
    connect(ShowCompletionButton, &engine::Button::pressed, this,
            &Profile::_on_show_completion_button_pressed);
    connect(ChangeUsernameButton, &engine::Button::pressed, this,
            &Profile::_on_change_username_button_pressed);
    connect(Cancel, &engine::Button::pressed, this, &Profile::_on_cancel_pressed);
    connect(UsernameButton, &engine::Button::toggled, this, &Profile::_on_username_button_toggled);
    connect(PasswordButton, &engine::Button::toggled, this, &Profile::_on_password_button_toggled);
    connect(ShowPassword, &engine::Button::toggled, this, &Profile::_on_check_box_toggled);
    connect(NewUsernameButton, &engine::Button::pressed, this,
            &Profile::_on_new_username_button_pressed);
    connect(NewPasswordButton, &engine::Button::pressed, this,
            &Profile::_on_new_password_button_pressed);
    connect(ChangePasswordButton, &engine::Button::pressed, this,
            &Profile::_on_change_password_button_pressed);
    connect(SubmitNewPasswordButton, &engine::Button::pressed, this,
            &Profile::_on_submit_new_password_button_pressed);
    connect(EmailButton, &engine::Button::pressed, this, &Profile::_on_button_pressed);
    connect(LogoutButton, &engine::Button::pressed, this, &Profile::_on_logout_button_pressed);
    connect(LogoutAnyway, &engine::Button::pressed, this, &Profile::_on_logout_anyway_pressed);
    connect(LogoutStay, &engine::Button::pressed, this, &Profile::_on_logout_stay_pressed);
}

// Builds the bars and captions from top to bottom through three small helpers that also append
// each widget to CompletionList. That list is what gets hidden here and flipped by the completion
// button, so a widget made without the helpers would stay on screen.
void Profile::buildCompletion() {
    auto bar = [this](const char* name) {
        auto* b = new engine::ProgressBar(QString::fromLatin1(name), this);
        CompletionList.append(b);
        return b;
    };
    auto text = [this](const char* name, const char* caption) {
        engine::Label* l = label(QString::fromLatin1(name), QString::fromLatin1(caption), this);
        CompletionList.append(l);
        return l;
    };
    auto spacer = [this](const char* name) {
        CompletionList.append(new engine::Control(QString::fromLatin1(name), this));
    };
    TitleProg = bar("TitleProg");
    text("TitleLabel", "Titles");
    spacer("Spacer14");
    text("GearLabel", "Gear");
    GearProg = bar("GearProg");
    spacer("Spacer15");
    text("TownLabel", "Town");
    TownProg = bar("TownProg");
    spacer("Spacer17");
    ToolsLabel = text("ToolsLabel", "???");
    ToolsProg = bar("ToolsProg");
    spacer("Spacer16");
    PetsLabel = text("PetsLabel", "???");
    PetProg = bar("PetProg");
    spacer("Spacer18");
    // Here the name without a number is the caption, and TrophyProg2 is the bar.
    TrophyProg = text("TrophyProg", "???");
    TrophyProg2 = bar("TrophyProg2");
    spacer("Spacer20");
    SteedLabel = text("SteedLabel", "???");
    SteedProg = bar("SteedProg");
    spacer("Spacer21");
    for (engine::Control* c : std::as_const(CompletionList))
        c->hide();
}

// The password form starts hidden and is opened by its own button, while the email form is visible
// from the start.
void Profile::buildForms() {
    ChangeUsernameButton = button(QStringLiteral("ChangeUsernameButton"),
                                  QStringLiteral("Change Account Details"), this);
    auto* passwordBox = new engine::Control(QStringLiteral("ChangePasswordBox"), this);
    ChangePasswordButton = button(QStringLiteral("ChangePasswordButton"),
                                  QStringLiteral("Change Password"), passwordBox);

    ChangePassword = new engine::Control(QStringLiteral("ChangePassword"), this);
    ChangePassword->hide();
    CurrentPassword = field(QStringLiteral("CurrentPassword"), QStringLiteral("Current Password"),
                            true, ChangePassword);
    NewPassword =
        field(QStringLiteral("NewPassword"), QStringLiteral("New Password"), true, ChangePassword);
    ConfirmNewPassword = field(QStringLiteral("ConfirmNewPassword"),
                               QStringLiteral("Confirm New Password"), true, ChangePassword);
    EnterEmail2 = field(QStringLiteral("EnterEmail2"), QStringLiteral("Account Email"), false,
                        ChangePassword);
    PasswordError = new engine::RichLabel(QStringLiteral("PasswordError"), ChangePassword);
    SubmitNewPasswordButton =
        button(QStringLiteral("SubmitNewPasswordButton"), QStringLiteral("Submit"), ChangePassword);

    ChangeEmail = new engine::Control(QStringLiteral("ChangeEmail"), this);
    EmailPassword =
        field(QStringLiteral("Password"), QStringLiteral("Current Password"), true, ChangeEmail);
    // Despite its name this field takes the new email address, so it is shown in clear text.
    EmailPassword2 =
        field(QStringLiteral("Password2"), QStringLiteral("New Email"), false, ChangeEmail);
    EmailError = new engine::RichLabel(QStringLiteral("EmailError"), ChangeEmail);
    EmailButton = button(QStringLiteral("Button"), QStringLiteral("Change Email"), ChangeEmail);
}

void Profile::buildDialog() {
    ConfirmDetailChange = new engine::Control(QStringLiteral("ConfirmDetailChange"), this);
    ConfirmDetailChange->hide();
    UsernameButton =
        button(QStringLiteral("UsernameButton"), QStringLiteral("Username"), ConfirmDetailChange);
    PasswordButton =
        button(QStringLiteral("PasswordButton"), QStringLiteral("Password"), ConfirmDetailChange);
    UsernameButton->setToggleMode(true);
    PasswordButton->setToggleMode(true);
    Cancel = button(QStringLiteral("Cancel"), QStringLiteral("Cancel"), ConfirmDetailChange);

    // The dialog opens on the name section.
    UsernameSection = new engine::Control(QStringLiteral("ChangeUsername"), ConfirmDetailChange);
    NameLabel = new engine::Label(QStringLiteral("Label"), UsernameSection);
    NewUsername = field(QStringLiteral("NewUsername"), QStringLiteral("New Username"), false,
                        UsernameSection);
    NameErrorLog = new engine::RichLabel(QStringLiteral("ErrorLog"), UsernameSection);
    NewUsernameButton = button(QStringLiteral("NewUsernameButton"),
                               QStringLiteral("Change Username"), UsernameSection);
    // The toggle handlers aren't connected yet, so this only marks the button; the password
    // section is hidden by hand below to match.
    UsernameButton->setChecked(true);

    // Has the same node name as the form on the panel but another parent, so a lookup by name has
    // to go through the dialog.
    PasswordSection = new engine::Control(QStringLiteral("ChangePassword"), ConfirmDetailChange);
    PasswordSection->hide();
    OldPassword = field(QStringLiteral("OldPassword"), QStringLiteral("Current Password"), true,
                        PasswordSection);
    DialogNewPassword = field(QStringLiteral("New Password"), QStringLiteral("New Password"), true,
                              PasswordSection);
    DialogConfirmNewPassword = field(QStringLiteral("ConfirmNewPassword"),
                                     QStringLiteral("Confirm New Password"), true, PasswordSection);
    PasswordErrorLog = new engine::RichLabel(QStringLiteral("ErrorLog"), PasswordSection);
    NewPasswordButton = button(QStringLiteral("NewPasswordButton"),
                               QStringLiteral("Change Password"), PasswordSection);
    ShowPassword = new engine::CheckBox(QStringLiteral("CheckBox"), PasswordSection);
    ShowPassword->setText(QStringLiteral("Show Password"));
}

void Profile::buildLogoutConfirm() {
    LogoutConfirm = new engine::Control(QStringLiteral("LogoutConfirm"), this);
    LogoutConfirm->hide();
    LogoutQuestion =
        label(QStringLiteral("Label"), QStringLiteral("Log out without saving?"), LogoutConfirm);
    LogoutAnyway = button(QStringLiteral("LogoutAnyway"), QStringLiteral("Log Out"), LogoutConfirm);
    LogoutStay = button(QStringLiteral("Stay"), QStringLiteral("Stay"), LogoutConfirm);
}

// Gives the panel its account side. Until this has run, the request buttons end in their failure
// handlers, which don't touch saves_. The save manager is kept as a pointer and has to outlive the
// panel's use of it.
void Profile::connectAccount(SaveManager& saves, ServerConnection& server,
                             std::function<void()> logOut) {
    saves_ = &saves;
    logOut_ = std::move(logOut);
    QObject* root = &root_;
    changeUsername_ = new RequestChannel(server, QStringLiteral("ChangeUsername"),
                                         QStringLiteral("updatePlayerName"), root);
    // Two channels send the same kind of request, one for the dialog and one for the panel's form,
    // so each answer finds its own fields and error text.
    changePassword2_ = new RequestChannel(server, QStringLiteral("ChangePassword2"),
                                          QStringLiteral("updatePlayerToken"), root);
    changePassword_ = new RequestChannel(server, QStringLiteral("ChangePassword"),
                                         QStringLiteral("updatePlayerToken"), root);
    changeEmail_ = new RequestChannel(server, QStringLiteral("ChangeEmail"),
                                      QStringLiteral("updatePlayerDetails"), root);
    // The panel is the context object, so these connections end with it even though the channels
    // belong to the game root.
    connect(changeUsername_, &RequestChannel::completed, this,
            [this](bool ok, const QString& m) { _on_change_username_request_completed(ok, m); });
    connect(changePassword2_, &RequestChannel::completed, this,
            [this](bool ok, const QString& m) { _on_change_password_2_request_completed(ok, m); });
    connect(changePassword_, &RequestChannel::completed, this,
            [this](bool ok, const QString& m) { PasswordChangeCompleted(ok, m); });
    connect(changeEmail_, &RequestChannel::completed, this,
            [this](bool ok, const QString& m) { EmailChangeCompleted(ok, m); });
}

// Rebuilds the whole caption from the current name and title: a player Fern with the title Warden
// gets "Fern, Warden", and without a title the comma is left out too.
void Profile::writeCaption() {
    // The name is the player's own text; the title is markup of the game's.
    QString caption =
        QStringLiteral("[center][font_size=30]") + engine::markup::escape(root_.Username);
    if (!root_.ActiveTitle.isEmpty()) caption += QStringLiteral(", ") + root_.ActiveTitle;
    PlayerName->setText(caption);
}

// Recounts every bar from the current game state and masks four of the captions while their count
// is zero. The completion button only flips visibility, so a caller has to run this for fresh
// numbers.
void Profile::UpdateCompletion() {
    const core::GameManager& g = root_;
    qint64 owned = 0;
    for (const auto& title : g.Titles)
        owned += title.second;
    setBar(TitleProg, double(owned), double(g.Titles.size()));

    // DeificCount is added to both the value and the maximum, so with 5 of them and 45 tiers
    // reached the bar stands at 50 of 125.
    qint64 gear = g.DeificCount;
    // The tiers are the powers of four from 4 to 4^12, twelve in all, and a slot earns one for
    // each it has reached: a value of 64 earns three. Ten full slots make the 120 used below.
    for (qint64 tier = 4; tier <= 16777216; tier *= 4)
        for (const auto& slot : g.Slots)
            gear += slot.second >= tier;
    setBar(GearProg, double(gear), double(120 + g.DeificCount));

    setBar(TownProg, double(g.Mills + g.Armories + g.Stockpiles), kTownMax);

    qint64 tools = 0;
    // Lower is better here. The twelve steps run from 9.5 down to 4, so a tool at 8 counts for
    // 9.5, 9, 8.5 and 8, which is 4, and one at 4 or less counts 12. Halves are exact in a double,
    // so the last step isn't missed. Five tools at 12 fill kToolsMax.
    for (double level = 9.5; level >= 4; level -= 0.5)
        for (const auto& tool : g.Tools)
            tools += tool.second <= level;
    setBar(ToolsProg, double(tools), kToolsMax);
    ToolsLabel->setText(tools == 0 ? QStringLiteral("???") : QStringLiteral("Tools"));

    qint64 pets = 0;
    // Only the value 1 counts as owned; any other value, higher ones included, adds nothing.
    for (auto flag : kPets)
        pets += g.*flag == 1;
    setBar(PetProg, double(pets), kPetsMax);
    PetsLabel->setText(pets == 0 ? QStringLiteral("???") : QStringLiteral("Pets"));

    qint64 trophies = 0;
    for (auto flag : kTrophies)
        trophies += g.bosses().*flag == 1;
    setBar(TrophyProg2, double(trophies), kTrophiesMax);
    TrophyProg->setText(trophies == 0 ? QStringLiteral("???") : QStringLiteral("Boss Trophies"));

    const pets::Steeds& s = g.steeds();
    // Levels add one point each and an owned mount 15: levels 3 and 2 with one mount give 20 of
    // 100.
    qint64 steeds = s.OmenLevel + s.CelestialLevel + s.RadiantLevel + s.BeastialLevel;
    for (qint64 mount : {g.OmenMount, g.CelestialMount, g.RadiantMount, g.BeastialMount})
        steeds += mount == 1 ? 15 : 0;
    setBar(SteedProg, double(steeds), kSteedsMax);
    SteedLabel->setText(steeds == 0 ? QStringLiteral("???") : QStringLiteral("Steeds"));
}

void Profile::EnableOwnedTitles() {
    TitleList->EnableOwnedTitles();
}

void Profile::CalibrateName() {
    NameLabel->setText(root_.Username);
}

// One button opens and closes the chooser, and its caption tells which comes next. The owned
// titles are refreshed on each opening, since some may have been earned since the last one.
void Profile::_on_change_title_button_pressed() {
    if (TitleList->visible()) {
        TitleList->hide();
        ChangeTitleButton->setText(QStringLiteral("Change Title"));
        return;
    }
    TitleList->show();
    ChangeTitleButton->setText(QStringLiteral("Cancel"));
    TitleList->EnableOwnedTitles();
}

void Profile::_on_show_completion_button_pressed() {
    // Each widget is flipped by itself. They all start hidden and are changed together, so they
    // stay in step; showing or hiding one elsewhere would leave the list mixed, and the caption
    // follows the last one.
    for (engine::Control* c : std::as_const(CompletionList)) {
        c->setVisible(!c->visible());
        ShowCompletionButton->setText(c->visible() ? QStringLiteral("Cancel")
                                                   : QStringLiteral("Show Completion"));
    }
}

void Profile::_on_change_username_button_pressed() {
    ConfirmDetailChange->show();
    CalibrateName();
    for (engine::LineEdit* f :
         {NewUsername, OldPassword, DialogNewPassword, DialogConfirmNewPassword})
        f->setText(QString());
}

// Only closes the dialog: a request already sent goes on, and its answer is still applied when it
// comes.
void Profile::_on_cancel_pressed() {
    ConfirmDetailChange->hide();
    NameErrorLog->clear();
}

// Switching this toggle on hides the password section and releases the other toggle. Switching it
// off returns early, so the two handlers can't keep calling each other, and if neither is on both
// sections are hidden.
void Profile::_on_username_button_toggled(bool on) {
    CalibrateName();
    NameErrorLog->clear();
    UsernameSection->setVisible(on);
    if (!on) return;
    PasswordSection->hide();
    // The two toggles pick one section.
    PasswordButton->setChecked(false);
}

void Profile::_on_password_button_toggled(bool on) {
    NameErrorLog->clear();
    PasswordSection->setVisible(on);
    if (!on) return;
    UsernameSection->hide();
    UsernameButton->setChecked(false);
}

void Profile::_on_check_box_toggled(bool on) {
    for (engine::LineEdit* f : {OldPassword, DialogNewPassword, DialogConfirmNewPassword})
        f->setSecret(!on);
}

// Checks the wanted name locally, then asks the server; nothing is renamed until the answer comes
// in. An empty name and the current name are refused without a request. The comparison is exact,
// so changing fern to Fern does go to the server.
void Profile::_on_new_username_button_pressed() {
    // One request at a time: a second press must not replace what the first one sent.
    if (changeUsername_ && changeUsername_->busy()) return;
    const QString wanted = NewUsername->text();
    if (wanted.isEmpty()) {
        NameErrorLog->setText(kYellow + QStringLiteral("Please enter\nnew username"));
        return;
    }
    if (wanted == root_.Username) {
        NameErrorLog->setText(kYellow + QStringLiteral("That's already your username,\nsilly!"));
        return;
    }
    NewUsernameButton->setDisabled(true);
    NameErrorLog->setText(kYellow + QStringLiteral("Checking name\navailability"));
    // Kept apart from the field, whose text may differ by the time the answer comes.
    sentName_ = wanted;
    if (!changeUsername_) {
        _on_change_username_request_completed(false, ServerReply::kNoAnswerMessage);
        return;
    }
    // saves_->Password holds a digest of the kind playerToken makes, not the typed text, so it
    // goes out as it is.
    changeUsername_->send({{"playerToken", saves_->Password},
                           {"currentPlayerName", saves_->Username},
                           {"newPlayerName", wanted}});
}

// On success the steps depend on their order: the old name is read before it is overwritten, both
// copies of the name change, the remembered login is rewritten from them, and the save follows. On
// refusal the name stays as it was. Either way the button is freed and the dialog's label is
// refreshed.
void Profile::_on_change_username_request_completed(bool success, const QString& message) {
    if (!success) {
        // The message is escaped so that brackets in it show as text and aren't read as markup.
        NameErrorLog->setText(kRefusedName + engine::markup::escape(message));
    } else {
        const QString oldName = saves_->Username;
        saves_->Username = sentName_;
        root_.Username = sentName_;
        updateRememberedLogin(oldName);
        // The save goes out under the name now in force.
        root_.JsonSave(QStringLiteral("No"));
        NameErrorLog->setText(
            QStringLiteral("[center][font_size=45][color=green]Username successfully\nchanged"));
    }
    NewUsernameButton->setDisabled(false);
    CalibrateName();
}

void Profile::_on_new_password_button_pressed() {
    if (changePassword2_ && changePassword2_->busy()) return;
    const QString current = OldPassword->text();
    const QString wanted = DialogNewPassword->text();
    // The first failing check decides the message, so with both fields empty the player is asked
    // for the current password. The match with the confirmation comes before the test for an
    // unchanged password.
    QString problem;
    if (current.isEmpty())
        problem = QStringLiteral("Please enter\ncurrent password");
    else if (wanted.isEmpty())
        problem = QStringLiteral("Please enter\nnew password");
    else if (wanted != DialogConfirmNewPassword->text())
        problem = QStringLiteral("Please confirm\nnew password");
    else if (wanted == current)
        problem = QStringLiteral("That's the same password,\nsilly!");
    if (!problem.isEmpty()) {
        PasswordErrorLog->setText(kYellow + problem);
        return;
    }
    NewPasswordButton->setDisabled(true);
    PasswordErrorLog->setText(kYellow + QStringLiteral("Changing\nPassword"));
    sentToken2_ = playerToken(wanted);
    if (!changePassword2_) {
        _on_change_password_2_request_completed(false, ServerReply::kNoAnswerMessage);
        return;
    }
    // The current password is the typed one, hashed here, and not the stored token, so the server
    // judges what the player entered.
    changePassword2_->send({{"playerName", saves_->Username},
                            {"currentPlayerToken", playerToken(current)},
                            {"newPlayerToken", sentToken2_}});
}

// On success the digest that was sent becomes the session's password, which later requests read
// from saves_->Password. The remembered login is updated before the save, and the fields are
// emptied only on success, so a refused attempt can be corrected.
void Profile::_on_change_password_2_request_completed(bool success, const QString& message) {
    if (!success) {
        PasswordErrorLog->setText(kRefusedPassword + engine::markup::escape(message));
    } else {
        saves_->Password = sentToken2_;
        updateRememberedLogin(saves_->Username);
        root_.JsonSave(QStringLiteral("No"));
        PasswordErrorLog->setText(
            QStringLiteral("[center][font_size=45][color=green]Password successfully\nchanged"));
        for (engine::LineEdit* f : {OldPassword, DialogNewPassword, DialogConfirmNewPassword})
            f->setText(QString());
    }
    sentToken2_.clear();
    NewPasswordButton->setDisabled(false);
}

void Profile::_on_change_password_button_pressed() {
    const bool open = !ChangePassword->visible();
    ChangePassword->setVisible(open);
    ChangePasswordButton->setText(open ? QStringLiteral("Cancel")
                                       : QStringLiteral("Change Password"));
}

// The form's counterpart to the dialog's password change, with its own channel and token. A new
// password that is empty or differs from its confirmation is refused first, then a missing current
// password; the email goes to the server as typed.
void Profile::_on_submit_new_password_button_pressed() {
    if (changePassword_ && changePassword_->busy()) return;
    const QString wanted = NewPassword->text();
    if (wanted.isEmpty() || wanted != ConfirmNewPassword->text()) {
        PasswordError->setText(QStringLiteral("Confirm New password"));
        return;
    }
    // The e-mail address is no proof of the account (anyone at an open game may know it,
    // and the session's own token would let them lock the owner out): the typed current
    // password is.
    if (CurrentPassword->text().isEmpty()) {
        PasswordError->setText(QStringLiteral("Enter Current password"));
        return;
    }
    SubmitNewPasswordButton->setDisabled(true);
    sentToken_ = playerToken(wanted);
    if (!changePassword_) {
        PasswordChangeCompleted(false, ServerReply::kNoAnswerMessage);
        return;
    }
    changePassword_->send({{"playerName", saves_->Username},
                           {"playerEmail", EnterEmail2->text()},
                           {"playerToken", sentToken_},
                           {"currentPlayerToken", playerToken(CurrentPassword->text())}});
}

void Profile::PasswordChangeCompleted(bool success, const QString& message) {
    // The button is freed before the outcome is looked at, so both paths leave the form usable.
    SubmitNewPasswordButton->setDisabled(false);
    if (!success) {
        PasswordError->setText(engine::markup::escape(message));
    } else {
        saves_->Password = sentToken_;
        updateRememberedLogin(saves_->Username);
        PasswordError->setText(QStringLiteral("[center]Password Changed"));
    }
    sentToken_.clear();
}

// Both fields have to be filled before anything is sent, and the password is the typed one, not
// the session's token.
void Profile::_on_button_pressed() {
    if (changeEmail_ && changeEmail_->busy()) return;
    const QString password = EmailPassword->text();
    const QString address = EmailPassword2->text();
    if (password.isEmpty() || address.isEmpty()) {
        EmailError->setText(QStringLiteral("Confirm Details"));
        return;
    }
    EmailButton->setDisabled(true);
    // The completion handler receives only the outcome and a message, so the address is kept here
    // for it.
    sentEmail_ = address;
    if (!changeEmail_) {
        EmailChangeCompleted(false, ServerReply::kNoAnswerMessage);
        return;
    }
    changeEmail_->send({{"playerName", saves_->Username},
                        {"playerToken", playerToken(password)},
                        {"playerEmail", address},
                        {"playerTitle", root_.ActiveTitle},
                        {"playerScore", root_.Power}});
}

void Profile::EmailChangeCompleted(bool success, const QString& message) {
    EmailButton->setDisabled(false);
    if (!success) {
        EmailError->setText(engine::markup::escape(message));
        return;
    }
    saves_->Email = sentEmail_;
    EmailError->setText(QStringLiteral("[center]Email Changed"));
}

// Has to run after saves_ holds the new name or password, since it writes both from there. With a
// record for Fern and a rename to Moss, oldName is Fern, the record matches and is rewritten as
// Moss; a record for Bram is left alone.
void Profile::updateRememberedLogin(const QString& oldName) const {
    const std::optional<RememberedLogin> remembered = RememberedLogin::read(saves_->folder());
    // Only a login the player chose to remember, and only this account's.
    if (!remembered || remembered->Username != oldName) return;
    RememberedLogin{saves_->Username, saves_->Password}.write(saves_->folder());
}

// Leaves at once if there is no uploader; otherwise it waits for the upload's answer. A press is
// ignored while that runs or while the question is open, so no second upload starts from here.
void Profile::_on_logout_button_pressed() {
    // A program press runs even on the disabled button: one save before leaving is enough.
    if (LogoutButton->disabled() || LogoutConfirm->visible()) return;
    SaveUpload* upload = root_.saveUpload();
    if (!upload) {
        leave();
        return;
    }
    // What was played since the last upload goes up first; the button stays held until the
    // server has answered, and is freed again when it could not take the save.
    LogoutButton->setDisabled(true);
    // The answer may come after the panel is gone; the guarded pointer is then null and the
    // callback does nothing.
    QPointer<Profile> self(this);
    upload->saveBeforeLeaving([self](bool saved) {
        if (!self) return;
        self->LogoutButton->setDisabled(false);
        if (saved)
            self->leave();
        else
            self->LogoutConfirm->show();
    });
}

void Profile::_on_logout_anyway_pressed() {
    LogoutConfirm->hide();
    leave();
}

void Profile::_on_logout_stay_pressed() {
    LogoutConfirm->hide();
}

// The callback from connectAccount comes first and the save manager's own log-out is the fallback.
// With neither set, nothing happens.
void Profile::leave() {
    if (logOut_)
        logOut_();
    else if (saves_)
        saves_->logOut();
}

} // namespace account
