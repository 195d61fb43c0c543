#pragma once

#include "account/request_channel.h"
#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/line_edit.h"
#include "engine/progress_bar.h"
#include "engine/rich_label.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace core {
class GameManager;
}

namespace account {

class SaveManager;
class ServerConnection;
class TitleChooser;

// The player's own page "Canvas/Profile": the name with the active title, the completion
// section, the title chooser, and every account change the player can make while playing
// (a new name, a new password in two forms, a new e-mail address) and the log-out.
//
// Passwords typed here leave the client only as their player token and are never kept.
// Until the scene has its account (connectAccount below) nothing is sent.
class Profile : public engine::Panel {
    Q_OBJECT
public:
    Profile(core::GameManager& root, engine::Node* parent);

    // The account side: the store, the four request channels on the scene root, and what
    // the log-out runs (the store is emptied and the login screen opens).
    void connectAccount(SaveManager& saves, ServerConnection& server, std::function<void()> logOut);

    // The profile entry of the menu calls these as it opens the panel.
    Q_INVOKABLE void UpdateCompletion();
    Q_INVOKABLE void EnableOwnedTitles();
    // The caption: the player's name, and ", " with the active title only while a title is
    // active. The profile entry and the title chooser both write it here, by this one rule.
    Q_INVOKABLE void writeCaption();

    // Writes the game state's name into the rename section's label.
    void CalibrateName();

    // Handlers of the layout.
    void _on_change_title_button_pressed();
    void _on_show_completion_button_pressed();
    void _on_change_username_button_pressed();
    void _on_cancel_pressed();
    void _on_username_button_toggled(bool on);
    void _on_password_button_toggled(bool on);
    void _on_check_box_toggled(bool on);
    void _on_new_username_button_pressed();
    void _on_new_password_button_pressed();
    void _on_change_password_button_pressed();
    void _on_submit_new_password_button_pressed();
    void _on_button_pressed();
    void _on_logout_button_pressed();
    void _on_logout_anyway_pressed();
    void _on_logout_stay_pressed();

    // Elements, by the names the layout gives them.
    engine::RichLabel* PlayerName;
    engine::Button* ChangeTitleButton; // in ChangeTitleBox
    TitleChooser* TitleList;
    engine::Button* ShowCompletionButton;
    QList<engine::Control*> CompletionList;
    engine::ProgressBar* TitleProg;
    engine::ProgressBar* GearProg;
    engine::ProgressBar* TownProg;
    engine::Label* ToolsLabel;
    engine::ProgressBar* ToolsProg;
    engine::Label* PetsLabel;
    engine::ProgressBar* PetProg;
    engine::Label* TrophyProg;
    engine::ProgressBar* TrophyProg2;
    engine::Label* SteedLabel;
    engine::ProgressBar* SteedProg;

    engine::Button* ChangeUsernameButton;
    engine::Button* ChangePasswordButton; // in ChangePasswordBox
    // The panel's password form, confirmed by the current password and the account's e-mail
    // address.
    engine::Control* ChangePassword;
    engine::LineEdit* CurrentPassword;
    engine::LineEdit* NewPassword;
    engine::LineEdit* ConfirmNewPassword;
    engine::LineEdit* EnterEmail2;
    engine::RichLabel* PasswordError;
    engine::Button* SubmitNewPasswordButton;
    // The e-mail form: the current password and the new address.
    engine::Control* ChangeEmail;
    engine::LineEdit* EmailPassword;  // "ChangeEmail/Password"
    engine::LineEdit* EmailPassword2; // "ChangeEmail/Password2", the new address
    engine::RichLabel* EmailError;
    engine::Button* EmailButton; // "ChangeEmail/Button"
    // The account-change dialog and its two sections.
    engine::Control* ConfirmDetailChange;
    engine::Button* UsernameButton;
    engine::Button* PasswordButton;
    engine::Button* Cancel;
    engine::Control* UsernameSection; // "ConfirmDetailChange/ChangeUsername"
    engine::Label* NameLabel;         // ".../ChangeUsername/Label"
    engine::LineEdit* NewUsername;
    engine::RichLabel* NameErrorLog; // ".../ChangeUsername/ErrorLog"
    engine::Button* NewUsernameButton;
    engine::Control* PasswordSection; // "ConfirmDetailChange/ChangePassword"
    engine::LineEdit* OldPassword;
    engine::LineEdit* DialogNewPassword;        // ".../ChangePassword/New Password"
    engine::LineEdit* DialogConfirmNewPassword; // ".../ChangePassword/ConfirmNewPassword"
    engine::RichLabel* PasswordErrorLog;        // ".../ChangePassword/ErrorLog"
    engine::Button* NewPasswordButton;
    engine::CheckBox* ShowPassword; // ".../ChangePassword/CheckBox"
    engine::Button* LogoutButton;
    // Asked when the save before a log-out did not reach the server.
    engine::Control* LogoutConfirm;
    engine::Label* LogoutQuestion; // "LogoutConfirm/Label"
    engine::Button* LogoutAnyway;  // "LogoutConfirm/LogoutAnyway"
    engine::Button* LogoutStay;    // "LogoutConfirm/Stay"

    RequestChannel* changeUsernameChannel() const { return changeUsername_; }
    RequestChannel* changePassword2Channel() const { return changePassword2_; }
    RequestChannel* changePasswordChannel() const { return changePassword_; }
    RequestChannel* changeEmailChannel() const { return changeEmail_; }

private:
    void buildCompletion();
    void buildForms();
    void buildDialog();
    void buildLogoutConfirm();
    void leave();
    void _on_change_username_request_completed(bool success, const QString& message);
    void _on_change_password_2_request_completed(bool success, const QString& message);
    void PasswordChangeCompleted(bool success, const QString& message);
    void EmailChangeCompleted(bool success, const QString& message);
    // The remembered login follows an accepted change of this account's name or token.
    void updateRememberedLogin(const QString& oldName) const;

    core::GameManager& root_;
    SaveManager* saves_ = nullptr;
    std::function<void()> logOut_;
    QPointer<RequestChannel> changeUsername_;
    QPointer<RequestChannel> changePassword2_;
    QPointer<RequestChannel> changePassword_;
    QPointer<RequestChannel> changeEmail_;
    // What the request in flight on each channel asked for, applied once it is accepted.
    QString sentName_;
    QString sentToken2_;
    QString sentToken_;
    QString sentEmail_;
};

} // namespace account
