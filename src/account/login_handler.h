#pragma once

#include "engine/node.h"
#include "engine/services.h"

#include <QJsonValue>
#include <QSizeF>
#include <QString>

namespace engine {
class Button;
class CheckBox;
class Control;
class Label;
class LineEdit;
class RichLabel;
} // namespace engine

namespace account {

class ServerHelmet;

class RequestChannel;
class SaveManager;
class ServerConnection;

// The login screen's root "loginhandler": the world check that gates sign-in on the game's
// version, the sign-in with its first record and save fetch, the typed and the generated
// registration, the remembered login and the screens of the login window. It fills the
// account store and then asks for the main scene.
class LoginHandler : public engine::Node {
    Q_OBJECT
public:
    static inline const QString kVersionNumber = QStringLiteral("Release 1.61");
    static inline const QSizeF kLoginSize{653, 810};
    static inline const QSizeF kRegistrationSize{653, 880};
    // Where the mismatch button sends the player for the new release; BRIMVALE_STORE_URL
    // overrides it.
    static QString defaultStorePageUrl();

    LoginHandler(engine::Services services, SaveManager& saves, ServerConnection& server,
                 QObject* parent = nullptr);
    ~LoginHandler() override;

    // The start of the screen: sends the world request and reads the remembered login.
    void _ready();

    // The screen's fields.
    QString Username;
    QString Password; // the player token; empty until a password is given
    QString UNpath;
    QString Credentials;
    QString VersionNumber = kVersionNumber;
    QString TempUsername;
    QString TempPassword; // in clear, only to show it to the player
    QString StorePageUrl = defaultStorePageUrl();

    // Handlers of the layout.
    void _on_signin_button_pressed();
    void _on_register_account_button_pressed();
    void _on_login_button_pressed();
    void _on_register_button_pressed();
    void _on_register_button_2_pressed();
    void _on_register_account_button_2_pressed();
    void _on_register_account_button_3_pressed();
    void _on_auto_register_account_pressed();
    void _on_back_button_pressed();
    void _on_login_back_button_pressed();
    void _on_migrate_save_pressed();
    void _on_why_account_pressed();
    void _on_back_migrate_pressed();
    void _on_mismatchbutton_pressed();
    void _on_retry_button_pressed();
    void _on_remember_details_2_toggled(bool checked);
    void _on_username_text_changed(const QString& text);
    void _on_register_username_text_changed(const QString& text);
    void _on_password_text_changed(const QString& text);
    void _on_register_password_text_changed(const QString& text);

    // Steps.
    void GetTime();
    void CreateSaveFile();
    void FetchSaveFile();
    void FetchEmail();

    SaveManager& saves() const { return saves_; }

    // Elements.
    engine::Control& LoginWindow() const { return *loginWindow_; }
    engine::Control& SelectOption() const { return *selectOption_; }
    engine::Control& LoginForm() const { return *login_; }
    engine::Control& Register() const { return *register_; }
    engine::Control& AutoRegister() const { return *autoRegister_; }
    engine::Control& MigratingSave() const { return *migratingSave_; }
    engine::LineEdit& LoginUsername() const { return *loginUsername_; }
    engine::LineEdit& LoginPassword() const { return *loginPassword_; }
    engine::CheckBox& RememberDetails() const { return *rememberDetails_; }
    engine::CheckBox& RememberDetails2() const { return *maskPassword_; }
    engine::Button& SigninButton() const { return *signinButton_; }
    engine::RichLabel& ErrorCode() const { return *errorCode_; }
    engine::LineEdit& RegisterUsername() const { return *registerUsername_; }
    engine::LineEdit& RegisterPassword() const { return *registerPassword_; }
    engine::LineEdit& ConfirmPassword() const { return *confirmPassword_; }
    engine::RichLabel& RegisterErrorCode() const { return *registerErrorCode_; }
    engine::Label& AutoUsername() const { return *autoUsername_; }
    engine::Label& AutoPassword() const { return *autoPassword_; }
    engine::RichLabel& AutoRegisterErrorCode() const { return *autoErrorCode_; }
    engine::Label& MigratingTitle() const { return *migratingTitle_; }
    engine::RichLabel& MigratingDescription() const { return *migratingDescription_; }
    engine::Control& ContactingServer() const { return *contactingServer_; }
    engine::Label& ContactingLabel() const { return *contactingLabel_; }
    engine::Button& Mismatchbutton() const { return *mismatchButton_; }
    engine::Button& RetryButton() const { return *retryButton_; }
    engine::RichLabel& MoTD() const { return *motd_; }

signals:
    // The account store is filled: the game moves on to this scene.
    void sceneRequested(const QString& scene);

private:
    enum class Registration { None, Typed, Generated };

    void GetTimeCompleted(bool success, const QString& message, const QJsonValue& data);
    void LoginCompleted(bool success, const QString& message, const QJsonValue& data);
    void CreateSaveCompleted(bool success, const QString& message);
    void FetchSaveCompleted(bool success, const QString& message, const QJsonValue& data);
    void FetchEmailCompleted(bool success, const QString& message, const QJsonValue& data);
    void RegisterCompleted(bool success, const QString& message);

    void build();
    void readRememberedLogin();
    void showOverlay(const QString& step);
    void hideOverlay();
    // A refused step: the overlay goes and the login form shows the server's reason.
    void refuse(const QString& markup, const QString& message);
    void showInformation(const QString& title, const QString& text);
    // True while a sign-in or a registration is on its way: a second one waits its turn.
    bool roadBusy() const;
    QJsonObject account() const;
    // Writes a field the way the program does, without the player's edit handlers.
    void setFieldText(engine::LineEdit& field, const QString& text);

    engine::Services services_;
    SaveManager& saves_;

    engine::Control* loginWindow_;
    engine::Control* selectOption_;
    engine::Control* login_;
    engine::Control* register_;
    engine::Control* autoRegister_;
    engine::Control* migratingSave_;
    engine::LineEdit* loginUsername_;
    engine::LineEdit* loginPassword_;
    engine::CheckBox* rememberDetails_;
    engine::CheckBox* maskPassword_;
    engine::Button* signinButton_;
    engine::RichLabel* errorCode_;
    engine::LineEdit* registerUsername_;
    engine::LineEdit* registerPassword_;
    engine::LineEdit* confirmPassword_;
    engine::RichLabel* registerErrorCode_;
    engine::Label* autoUsername_;
    engine::Label* autoPassword_;
    engine::RichLabel* autoErrorCode_;
    engine::Label* migratingTitle_;
    engine::RichLabel* migratingDescription_;
    engine::Control* contactingServer_;
    engine::Label* contactingLabel_;
    // The gear icon turning over the overlay while the server is contacted.
    ServerHelmet* serverHelmet_;
    engine::Button* mismatchButton_;
    engine::Button* retryButton_;
    engine::RichLabel* motd_;

    RequestChannel* getTime_;
    RequestChannel* loginRequest_;
    RequestChannel* createSave_;
    RequestChannel* loadSave_;
    RequestChannel* getEmail_;
    RequestChannel* registerRequest_;

    Registration registration_ = Registration::None;
    bool migrating_ = false;
    bool settingFields_ = false;
    bool versionChecked_ = false;
};

} // namespace account
