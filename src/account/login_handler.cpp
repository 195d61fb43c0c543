/*
 * Takes the player from the contacting overlay to the main scene: world record, sign-in or
 * registration, save, account details. The constructor makes the request channels and build() the
 * widgets; _ready() then connects the answers and sends the first request. From the sign-in on,
 * each completion handler starts the next request, and a failure goes to refuse(), which brings
 * the form back. The forms share Username and Password, and Password holds the derived token, not
 * the typed text. Registration only creates the account and returns to the login form.
 */
#include "account/login_handler.h"

#include "account/loading_screen.h"

#include "account/login_credentials.h"
#include "account/login_migration.h"
#include "account/login_names.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "account/save_manager.h"
#include "account/save_record.h"
#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/label.h"
#include "engine/line_edit.h"
#include "engine/markup.h"
#include "engine/rich_label.h"

#include <QJsonObject>
#include <QProcessEnvironment>

namespace account {

namespace {

// Opening tags only. Server text is escaped before it is joined to them, so it cannot close or
// change them.
const QString kRed = QStringLiteral("[center][color=red]");
// Used at the start and again by the retry button, so a retry returns the overlay to its first
// caption.
const QString kContacting = QStringLiteral("Contacting\nServer");
const QString kNoWorld = QStringLiteral("Server\nUnavailable");

const QString kMigrationHelp = QStringLiteral(
    "[font_size=30]Have a save from [color=yellow]before cloud saving[/color]?\n\n"
    "[color=aqua]Register a new account[/color] on the device that holds that save, then "
    "[color=aqua]log in to it on that same device[/color]. Your save is added to the new "
    "account by itself.\n\n"
    "An account that was registered on [color=orange]another device[/color] cannot take it: "
    "register another account for it.");

const QString kAccountHelp = QStringLiteral(
    "[font_size=30]Brimvale keeps your save on [color=yellow]its servers[/color], not on "
    "this device, so your account reaches that save from [color=aqua]any device[/color].\n\n"
    "Features such as the [color=aqua]leaderboard[/color] need the server too.\n\n"
    "Your password is [color=lime]not stored on the server[/color]. Even so, "
    "[color=red]do not use a password here that guards anything sensitive[/color].");

// The parent keeps the button, which is why build() can hold many of them in local variables only.
engine::Button* button(const QString& name, const QString& text, QObject* parent) {
    auto* b = new engine::Button(name, parent);
    b->setText(text);
    return b;
}

} // namespace

// The environment variable wins when it is set; the address in the code is the fallback.
QString LoginHandler::defaultStorePageUrl() {
    return QProcessEnvironment::systemEnvironment().value(
        QStringLiteral("BRIMVALE_STORE_URL"), QStringLiteral("https://brimvale.example/store"));
}

// Sends nothing and listens to no channel yet: that waits for _ready(), which the owner has to
// call.
LoginHandler::LoginHandler(engine::Services services, SaveManager& saves, ServerConnection& server,
                           QObject* parent)
    : engine::Node(QStringLiteral("loginhandler"), parent), UNpath(SaveManager::kOlderSaveName),
      Credentials(RememberedLogin::kFileName), services_(services), saves_(saves) {
    getTime_ =
        new RequestChannel(server, QStringLiteral("GetTime"), QStringLiteral("getWorld"), this);
    loginRequest_ = new RequestChannel(server, QStringLiteral("LoginRequest"),
                                       QStringLiteral("getPlayerRecords"), this);
    createSave_ = new RequestChannel(server, QStringLiteral("CreateSave"),
                                     QStringLiteral("updatePlayerRecords"), this);
    // Uses the same server operation as LoginRequest. The first asks whether the account has a
    // save, this one fetches it; separate channels let each answer reach its own handler.
    loadSave_ = new RequestChannel(server, QStringLiteral("LoadSave"),
                                   QStringLiteral("getPlayerRecords"), this);
    getEmail_ = new RequestChannel(server, QStringLiteral("GetEmail"),
                                   QStringLiteral("getPlayerDetails"), this);
    registerRequest_ = new RequestChannel(server, QStringLiteral("RegisterRequest"),
                                          QStringLiteral("addPlayer"), this);
    build();
}

LoginHandler::~LoginHandler() = default;

// Builds every panel once. The login, registration, generated-account and information panels start
// hidden, which leaves selectOption_ as the form on show; the button handlers later swap panels by
// hiding and showing them.
void LoginHandler::build() {
    loginWindow_ = new engine::Control(QStringLiteral("LoginWindow"), this);

    selectOption_ = new engine::Control(QStringLiteral("SelectOption"), loginWindow_);
    auto* loginButton =
        button(QStringLiteral("LoginButton"), QStringLiteral("Log In"), selectOption_);
    auto* registerButton =
        button(QStringLiteral("RegisterButton"), QStringLiteral("Register"), selectOption_);
    auto* registerButton2 =
        button(QStringLiteral("RegisterButton2"), QStringLiteral("Quick Account"), selectOption_);
    auto* migrateSave =
        button(QStringLiteral("MigrateSave"), QStringLiteral("Older Save?"), selectOption_);
    auto* whyAccount =
        button(QStringLiteral("WhyAccount"), QStringLiteral("Why An Account?"), selectOption_);

    login_ = new engine::Control(QStringLiteral("Login"), loginWindow_);
    loginUsername_ = new engine::LineEdit(QStringLiteral("Username"), login_);
    loginUsername_->setPlaceholder(QStringLiteral("Username"));
    loginPassword_ = new engine::LineEdit(QStringLiteral("Password"), login_);
    loginPassword_->setPlaceholder(QStringLiteral("Password"));
    loginPassword_->setSecret(true);
    rememberDetails_ = new engine::CheckBox(QStringLiteral("RememberDetails"), login_);
    rememberDetails_->setText(QStringLiteral("Remember me"));
    // Its node name resembles the remember box, but this one controls the masking of the password
    // field. It starts ticked to agree with the setSecret(true) above.
    maskPassword_ = new engine::CheckBox(QStringLiteral("RememberDetails2"), login_);
    maskPassword_->setText(QStringLiteral("Hide password"));
    maskPassword_->setChecked(true);
    signinButton_ = button(QStringLiteral("SigninButton"), QStringLiteral("Sign In"), login_);
    // Stays disabled until GetTimeCompleted() has seen a matching version.
    signinButton_->setDisabled(true);
    errorCode_ = new engine::RichLabel(QStringLiteral("ErrorCode"), login_);
    auto* loginBack = button(QStringLiteral("LoginBackButton"), QStringLiteral("Back"), login_);
    login_->hide();

    register_ = new engine::Control(QStringLiteral("Register"), loginWindow_);
    registerUsername_ = new engine::LineEdit(QStringLiteral("RegisterUsername"), register_);
    registerUsername_->setPlaceholder(QStringLiteral("Username"));
    registerPassword_ = new engine::LineEdit(QStringLiteral("RegisterPassword"), register_);
    registerPassword_->setPlaceholder(QStringLiteral("Password"));
    registerPassword_->setSecret(true);
    confirmPassword_ = new engine::LineEdit(QStringLiteral("ConfirmPassword"), register_);
    confirmPassword_->setPlaceholder(QStringLiteral("Confirm password"));
    confirmPassword_->setSecret(true);
    registerErrorCode_ = new engine::RichLabel(QStringLiteral("RegisterErrorCode"), register_);
    auto* registerAccount =
        button(QStringLiteral("RegisterAccountButton"), QStringLiteral("Register"), register_);
    auto* registerBack = button(QStringLiteral("BackButton"), QStringLiteral("Back"), register_);
    register_->hide();

    autoRegister_ = new engine::Control(QStringLiteral("AutoRegister"), loginWindow_);
    autoUsername_ = new engine::Label(QStringLiteral("AutoUsername"), autoRegister_);
    autoPassword_ = new engine::Label(QStringLiteral("AutoPassword"), autoRegister_);
    auto* newName =
        button(QStringLiteral("RegisterAccountButton2"), QStringLiteral("New Name"), autoRegister_);
    auto* newPassword = button(QStringLiteral("RegisterAccountButton3"),
                               QStringLiteral("New Password"), autoRegister_);
    auto* autoRegisterAccount =
        button(QStringLiteral("AutoRegisterAccount"), QStringLiteral("Register"), autoRegister_);
    // Has the same node name and the same handler as the back button of the typed form, so the
    // handler hides both forms.
    auto* autoBack = button(QStringLiteral("BackButton"), QStringLiteral("Back"), autoRegister_);
    autoErrorCode_ = new engine::RichLabel(QStringLiteral("AutoRegisterErrorCode"), autoRegister_);
    autoRegister_->hide();

    migratingSave_ = new engine::Control(QStringLiteral("MigratingSave"), loginWindow_);
    migratingTitle_ = new engine::Label(QStringLiteral("Title"), migratingSave_);
    migratingDescription_ = new engine::RichLabel(QStringLiteral("Description"), migratingSave_);
    auto* backMigrate =
        button(QStringLiteral("BackMigrate"), QStringLiteral("Back"), migratingSave_);
    migratingSave_->hide();

    // Shown from the start: nothing can be sent until the world record says this version
    // may sign in.
    contactingServer_ = new engine::Control(QStringLiteral("ContactingServer"), this);
    contactingLabel_ = new engine::Label(QStringLiteral("Label"), contactingServer_);
    contactingLabel_->setText(kContacting);
    serverHelmet_ = new ServerHelmet(services_, contactingServer_);
    // Shown after a version mismatch, while the retry button is for a world request that failed.
    mismatchButton_ =
        button(QStringLiteral("Mismatchbutton"), QStringLiteral("Update"), contactingServer_);
    mismatchButton_->hide();
    retryButton_ =
        button(QStringLiteral("RetryButton"), QStringLiteral("Retry"), contactingServer_);
    retryButton_->hide();

    auto* motdPanel = new engine::Control(QStringLiteral("MoTD"), this);
    motd_ = new engine::RichLabel(QStringLiteral("Label"), motdPanel);

    using engine::Button;
    connect(signinButton_, &Button::pressed, this, &LoginHandler::_on_signin_button_pressed);
    connect(registerAccount, &Button::pressed, this,
            &LoginHandler::_on_register_account_button_pressed);
    connect(loginButton, &Button::pressed, this, &LoginHandler::_on_login_button_pressed);
    connect(registerButton, &Button::pressed, this, &LoginHandler::_on_register_button_pressed);
    connect(registerButton2, &Button::pressed, this, &LoginHandler::_on_register_button_2_pressed);
    connect(newName, &Button::pressed, this, &LoginHandler::_on_register_account_button_2_pressed);
    connect(newPassword, &Button::pressed, this,
            &LoginHandler::_on_register_account_button_3_pressed);
    connect(autoRegisterAccount, &Button::pressed, this,
            &LoginHandler::_on_auto_register_account_pressed);
    connect(registerBack, &Button::pressed, this, &LoginHandler::_on_back_button_pressed);
    connect(autoBack, &Button::pressed, this, &LoginHandler::_on_back_button_pressed);
    connect(loginBack, &Button::pressed, this, &LoginHandler::_on_login_back_button_pressed);
    connect(migrateSave, &Button::pressed, this, &LoginHandler::_on_migrate_save_pressed);
    connect(whyAccount, &Button::pressed, this, &LoginHandler::_on_why_account_pressed);
    connect(backMigrate, &Button::pressed, this, &LoginHandler::_on_back_migrate_pressed);
    connect(mismatchButton_, &Button::pressed, this, &LoginHandler::_on_mismatchbutton_pressed);
    connect(retryButton_, &Button::pressed, this, &LoginHandler::_on_retry_button_pressed);
    connect(maskPassword_, &Button::toggled, this, &LoginHandler::_on_remember_details_2_toggled);

    using engine::LineEdit;
    // The two name fields both write Username and the two password fields both write Password, so
    // whichever form was typed in last decides what is sent.
    connect(loginUsername_, &LineEdit::textChanged, this,
            [this] { _on_username_text_changed(loginUsername_->text()); });
    connect(registerUsername_, &LineEdit::textChanged, this,
            [this] { _on_register_username_text_changed(registerUsername_->text()); });
    connect(loginPassword_, &LineEdit::textChanged, this,
            [this] { _on_password_text_changed(loginPassword_->text()); });
    connect(registerPassword_, &LineEdit::textChanged, this,
            [this] { _on_register_password_text_changed(registerPassword_->text()); });
}

void LoginHandler::_ready() {
    serverHelmet_->_ready();
    errorCode_->setText(QStringLiteral("[center]Version Number\n") + VersionNumber);
    // The answers are connected before GetTime() sends, so none can arrive unheard.
    connect(getTime_, &RequestChannel::completed, this, &LoginHandler::GetTimeCompleted);
    connect(loginRequest_, &RequestChannel::completed, this, &LoginHandler::LoginCompleted);
    // The handler has no use for the answer's data, so the lambda leaves that argument out.
    connect(
        createSave_, &RequestChannel::completed, this,
        [this](bool success, const QString& message) { CreateSaveCompleted(success, message); });
    connect(loadSave_, &RequestChannel::completed, this, &LoginHandler::FetchSaveCompleted);
    connect(getEmail_, &RequestChannel::completed, this, &LoginHandler::FetchEmailCompleted);
    connect(registerRequest_, &RequestChannel::completed, this,
            [this](bool success, const QString& message) { RegisterCompleted(success, message); });
    GetTime();
    readRememberedLogin();
    loginWindow_->setSize(kLoginSize);
}

void LoginHandler::readRememberedLogin() {
    // A file that holds no readable login is left as it is and the screen starts empty.
    const std::optional<RememberedLogin> remembered = RememberedLogin::read(saves_.folder());
    if (!remembered) return;
    // Filling the field through setFieldText() does not reach Username, so it is set separately on
    // the next line.
    setFieldText(*loginUsername_, remembered->Username);
    Username = remembered->Username;
    // The file holds the token, so it goes into Password without another derivation. The password
    // field stays empty, and typing in it replaces the token.
    Password = remembered->PlayerToken;
    rememberDetails_->setChecked(true);
    // Only opens the login form. The player still has to press Sign In.
    _on_login_button_pressed();
}

void LoginHandler::GetTime() {
    getTime_->send();
}

void LoginHandler::GetTimeCompleted(bool success, const QString&, const QJsonValue& data) {
    // A failure after an earlier good answer changes nothing on screen; the retry button is
    // offered only while no world record has come in.
    if (!success) {
        // The player may ask again; the overlay keeps sign-in out of reach meanwhile.
        if (!versionChecked_) {
            contactingLabel_->setText(kNoWorld);
            retryButton_->show();
        }
        return;
    }
    const QJsonObject world = data.toObject();
    // Kept before the version test, so the record is stored on a mismatch too.
    saves_.ServerTime = world;
    QString greeting = world.value(QStringLiteral("greetingMessage")).toString();
    // The server marks line breaks with {LB}: "Hello{LB}there" is shown on two lines.
    greeting.replace(QStringLiteral("{LB}"), QStringLiteral("\n"));
    motd_->setText(QStringLiteral("[center][font_size=25]") + greeting);
    versionChecked_ = true;
    retryButton_->hide();
    // The match is exact, so "1.2" and "1.2.0" differ. toString() turns a missing or non-text
    // value into an empty string, and isString() keeps that from matching an empty VersionNumber.
    if (world.value(QStringLiteral("preferredVersion")).toString() == VersionNumber &&
        world.value(QStringLiteral("preferredVersion")).isString()) {
        signinButton_->setDisabled(false);
        hideOverlay();
        return;
    }
    // The overlay stays up and the sign-in button stays disabled, so the one way on from here is
    // the update button.
    contactingLabel_->setText(QStringLiteral("Version Mismatch\nPlease Update"));
    mismatchButton_->show();
}

void LoginHandler::_on_retry_button_pressed() {
    if (getTime_->busy()) return;
    retryButton_->hide();
    contactingLabel_->setText(kContacting);
    GetTime();
}

void LoginHandler::_on_mismatchbutton_pressed() {
    services_.platform.openUrl(StorePageUrl);
}

// The base of each request except GetTime. Password is already a token here, so the typed password
// is not part of what is sent.
QJsonObject LoginHandler::account() const {
    return {{QStringLiteral("playerName"), Username}, {QStringLiteral("playerToken"), Password}};
}

// Sign-in and registration share the credentials and the overlay, so a new one may not begin while
// a request of either is out. getTime_ is left out because it carries no account data. Only the
// buttons ask this; the follow-on steps do not.
bool LoginHandler::roadBusy() const {
    return loginRequest_->busy() || createSave_->busy() || loadSave_->busy() || getEmail_->busy() ||
           registerRequest_->busy();
}

void LoginHandler::_on_signin_button_pressed() {
    // Password is empty only if nothing was typed or remembered, since the change handlers do not
    // derive a token from empty text.
    if (Username.isEmpty() || Password.isEmpty()) {
        errorCode_->setText(
            QStringLiteral("[center][color=red]Please Enter Username\nAnd Password"));
        return;
    }
    if (roadBusy()) return;
    showOverlay(QStringLiteral("Logging\nIn"));
    loginRequest_->send(account());
}

void LoginHandler::LoginCompleted(bool success, const QString& message, const QJsonValue& data) {
    if (!success) {
        refuse(kRed, message);
        return;
    }
    hideOverlay();
    // Remembered only once the server has taken the name and token: a refused sign-in must
    // not replace a login that works.
    if (rememberDetails_->checked()) RememberedLogin{Username, Password}.write(saves_.folder());
    // isNull() holds only for an explicit null. A missing key gives an undefined value, which is
    // not null, so an answer without the key leads to a fetch and not to a new save being written.
    if (data.toObject().value(QStringLiteral("primaryRecord")).isNull())
        CreateSaveFile();
    else
        FetchSaveFile();
}

// Sends the account's first record: the converted older save when this device has a readable one,
// else the record in memory or a new player's.
void LoginHandler::CreateSaveFile() {
    showOverlay(QStringLiteral("Creating\nProfile"));
    // A refused upload leaves the flag set, so it has to be cleared before each new attempt.
    migrating_ = false;
    QJsonObject record;
    if (saves_.folder().exists(UNpath)) {
        // An older save that cannot be read stays on the device, untouched, and the account
        // starts as a new player's.
        if (std::optional<QJsonObject> older = saves_.folder().readObject(UNpath)) {
            contactingLabel_->setText(QStringLiteral("Migrating\nSave File..."));
            record = *older;
            // Works on the record in memory. The file itself stays until CreateSaveCompleted()
            // hears that the server has accepted the upload.
            migrateOlderSave(record);
            migrating_ = true;
        }
    }
    if (!migrating_) {
        // A record already in memory is used as it is; only an empty one is replaced by a new
        // player's.
        if (saves_.data.isEmpty()) saves_.data = newPlayerRecord();
        saves_.data.insert(QStringLiteral("Username"), Username);
        record = saves_.data;
    }
    // Needed for the migrated record, whose stored name may differ from the account's; for a new
    // player it repeats the value set above.
    record.insert(QStringLiteral("Username"), Username);
    QJsonObject fields = account();
    fields.insert(QStringLiteral("primaryRecord"), record);
    // The other two records are sent as explicit nulls, so the request names all three.
    fields.insert(QStringLiteral("secondaryRecord"), QJsonValue::Null);
    fields.insert(QStringLiteral("tertiaryRecord"), QJsonValue::Null);
    createSave_->send(fields);
}

void LoginHandler::CreateSaveCompleted(bool success, const QString& message) {
    if (!success) {
        refuse(kRed, message);
        return;
    }
    // The device's copy goes only after the server has taken the record. After a failure it is
    // still there, and the next sign-in can try the migration again.
    if (migrating_) saves_.folder().remove(UNpath);
    migrating_ = false;
    hideOverlay();
    // The new save is read back from the server, so new and returning players reach the main scene
    // by the same steps.
    FetchSaveFile();
}

void LoginHandler::FetchSaveFile() {
    showOverlay(QStringLiteral("Fetching\nSave"));
    loadSave_->send(account());
}

void LoginHandler::FetchSaveCompleted(bool success, const QString& message,
                                      const QJsonValue& data) {
    if (!success) {
        // The empty markup leaves out the centring and the red that a refused sign-in gets.
        refuse(QString(), message);
        return;
    }
    // A missing record, or one that is not an object, becomes an empty object here.
    saves_.FetchedData = data.toObject().value(QStringLiteral("primaryRecord")).toObject();
    // The save manager gets the account only once its save has been fetched, so a refused sign-in
    // does not change the name and token it holds.
    saves_.Username = Username;
    saves_.Password = Password;
    FetchEmail();
}

void LoginHandler::FetchEmail() {
    // The same caption as for the save, so the two requests look like one step to the player.
    showOverlay(QStringLiteral("Fetching\nSave"));
    getEmail_->send(account());
}

void LoginHandler::FetchEmailCompleted(bool success, const QString& message,
                                       const QJsonValue& data) {
    if (!success) {
        refuse(QString(), message);
        return;
    }
    const QJsonObject details = data.toObject();
    saves_.Email = details.value(QStringLiteral("playerEmail")).toString();
    // Passed on as the raw JSON value, so null, missing and other types can still be told apart,
    // unlike the two texts beside it.
    saves_.playerFlagged = details.value(QStringLiteral("playerFlag"));
    saves_.ActiveTitle = details.value(QStringLiteral("playerTitle")).toString();
    // The overlay is left up on purpose of this last step: nothing can be pressed while the scene
    // changes.
    emit sceneRequested(saves_.MainScene);
}

void LoginHandler::_on_register_account_button_pressed() {
    // The two fields are compared as typed text, because Password holds only the token of the
    // first one.
    if (Username.isEmpty() || Password.isEmpty() ||
        registerPassword_->text() != confirmPassword_->text()) {
        registerErrorCode_->setText(QStringLiteral("[center][color=red]Please confirm details\n"));
        return;
    }
    if (roadBusy()) return;
    // Both registration forms use one channel, so this records which of them is waiting for the
    // answer.
    registration_ = Registration::Typed;
    showOverlay(QStringLiteral("Registering\nAccount"));
    QJsonObject fields = account();
    fields.insert(QStringLiteral("playerEmail"), QStringLiteral("1"));
    registerRequest_->send(fields);
}

void LoginHandler::_on_auto_register_account_pressed() {
    if (roadBusy()) return;
    registration_ = Registration::Generated;
    // Nothing was typed, so no change handler has set the credentials; they are taken from the
    // generated pair, with the token derived here.
    Username = TempUsername;
    Password = playerToken(TempPassword);
    autoErrorCode_->clear();
    showOverlay(QStringLiteral("Registering\nAccount"));
    QJsonObject fields = account();
    fields.insert(QStringLiteral("playerEmail"), QStringLiteral("1"));
    registerRequest_->send(fields);
    // Prepares the login form before the answer comes. After a success the player can sign in
    // without typing, and the login is then remembered.
    rememberDetails_->setChecked(true);
    setFieldText(*loginUsername_, TempUsername);
    setFieldText(*loginPassword_, TempPassword);
}

void LoginHandler::RegisterCompleted(bool success, const QString& message) {
    hideOverlay();
    // Copied and cleared before the result is looked at, so success and failure both leave no
    // registration pending.
    const Registration registration = registration_;
    registration_ = Registration::None;
    if (!success) {
        const QString reason = kRed + engine::markup::escape(message);
        registerErrorCode_->setText(reason);
        // The generated-account form is the one on screen: its player reads the reason there.
        if (registration == Registration::Generated) autoErrorCode_->setText(reason);
        return;
    }
    // The answer may belong to either form, so all the other panels are hidden before the login
    // form is shown.
    register_->hide();
    autoRegister_->hide();
    selectOption_->hide();
    migratingSave_->hide();
    login_->show();
    loginWindow_->setSize(kLoginSize);
    errorCode_->setText(QStringLiteral("[center][color=green]Account created"));
    // Username and Password still hold what was registered, so Sign In works although the password
    // field is shown empty. The generated pair was already filled in when it was sent.
    if (registration == Registration::Typed) {
        setFieldText(*loginUsername_, registerUsername_->text());
        setFieldText(*loginPassword_, QString());
    }
}

void LoginHandler::_on_register_button_2_pressed() {
    selectOption_->hide();
    autoRegister_->show();
    loginWindow_->setSize(kRegistrationSize);
    autoErrorCode_->clear();
    // Calling the two handlers gives the form a name and a password from the start, which the
    // register button relies on.
    _on_register_account_button_2_pressed();
    _on_register_account_button_3_pressed();
}

void LoginHandler::_on_register_account_button_2_pressed() {
    TempUsername = generateName(services_.rng);
    autoUsername_->setText(TempUsername);
}

void LoginHandler::_on_register_account_button_3_pressed() {
    // Kept as plain text for the label; the token is derived only when the player registers.
    TempPassword = generatePassword(services_.rng);
    autoPassword_->setText(TempPassword);
}

// Also called when a remembered login was read, not only by its button.
void LoginHandler::_on_login_button_pressed() {
    motd_->show();
    loginWindow_->setSize(kLoginSize);
    selectOption_->hide();
    login_->show();
}

void LoginHandler::_on_register_button_pressed() {
    loginWindow_->setSize(kRegistrationSize);
    selectOption_->hide();
    register_->show();
}

// Serves both registration forms, and hiding the one that is not open changes nothing.
void LoginHandler::_on_back_button_pressed() {
    motd_->show();
    loginWindow_->setSize(kLoginSize);
    register_->hide();
    autoRegister_->hide();
    selectOption_->show();
}

void LoginHandler::_on_login_back_button_pressed() {
    motd_->show();
    loginWindow_->setSize(kLoginSize);
    login_->hide();
    selectOption_->show();
}

void LoginHandler::_on_migrate_save_pressed() {
    showInformation(QStringLiteral("Migrating Saves"), kMigrationHelp);
}

void LoginHandler::_on_why_account_pressed() {
    showInformation(QStringLiteral("Account Info"), kAccountHelp);
}

// Both help texts share the migration panel, so its title and text are set anew before each
// showing.
void LoginHandler::showInformation(const QString& title, const QString& text) {
    selectOption_->hide();
    migratingTitle_->setText(title);
    migratingDescription_->setText(text);
    migratingSave_->show();
}

void LoginHandler::_on_back_migrate_pressed() {
    migratingSave_->hide();
    selectOption_->show();
}

void LoginHandler::_on_remember_details_2_toggled(bool checked) {
    loginPassword_->setSecret(checked);
}

// The flag is up while code fills a field, so only the player's typing changes Username.
void LoginHandler::_on_username_text_changed(const QString& text) {
    if (!settingFields_) Username = text;
}

void LoginHandler::_on_register_username_text_changed(const QString& text) {
    if (!settingFields_) Username = text;
}

// Empty text must give an empty Password. A token derived from it would be non-empty and get past
// the checks made before sending.
void LoginHandler::_on_password_text_changed(const QString& text) {
    if (!settingFields_) Password = text.isEmpty() ? QString() : playerToken(text);
}

void LoginHandler::_on_register_password_text_changed(const QString& text) {
    if (!settingFields_) Password = text.isEmpty() ? QString() : playerToken(text);
}

// A textChanged sent from within setText() finds the flag up and is ignored, so callers set
// Username and Password themselves. Blanking the password field after a registration therefore
// keeps the token.
void LoginHandler::setFieldText(engine::LineEdit& field, const QString& text) {
    settingFields_ = true;
    field.setText(text);
    settingFields_ = false;
}

// Ends the chain of requests: nothing further is sent, and the player can press Sign In again. The
// first argument must be markup from this code, as it is joined on unescaped.
void LoginHandler::refuse(const QString& markup, const QString& message) {
    hideOverlay();
    // The server's words are shown as they stand: they carry no markup of ours.
    errorCode_->setText(markup + engine::markup::escape(message));
}

// Calling it again while the overlay is up only changes the caption, so one step can follow
// another.
void LoginHandler::showOverlay(const QString& step) {
    contactingLabel_->setText(step);
    contactingServer_->show();
}

// This also stops the turning helmet, whose frame callback returns early while its parent is
// hidden.
void LoginHandler::hideOverlay() {
    contactingServer_->hide();
}

} // namespace account
