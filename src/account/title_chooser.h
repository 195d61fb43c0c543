#pragma once

#include "engine/button.h"
#include "engine/control.h"

#include <QList>

namespace core {
class GameManager;
}

namespace account {

// The profile's list of title buttons "Profile/TitleList", one per title on six pages. An
// owned title's button is enabled; pressing it makes that title the active title. The
// buttons carry the title's own marked-up string as their text.
class TitleChooser : public engine::Control {
    Q_OBJECT
    // The names of the pages' elements, page after page, for the view's layout.
    Q_PROPERTY(QStringList elementNames READ elementNames CONSTANT)
public:
    static constexpr int kPages = 6;

    TitleChooser(core::GameManager& root, engine::Node* parent);

    // The page on show, 0 to 5.
    int TitlePage = 0;
    // The elements of each page, in their order: headings, title buttons and spacers.
    QList<engine::Control*> TitlePages[kPages];
    // The 56 title buttons, in the order of the game's title table.
    QList<engine::Button*> TitleButtons;
    engine::Button* PrevButton;
    engine::Button* NextButton;

    QStringList elementNames() const;

    // Enables the button of every owned title; never disables one.
    void EnableOwnedTitles();
    // A title button's press: the title of that row becomes the active title.
    void _on_title_button_pressed(int row);
    void _on_next_button_pressed();
    void _on_prev_button_pressed();

signals:
    // A title was chosen; the profile writes its caption.
    void titleChosen();

private:
    void showPage(int page);

    core::GameManager& root_;
};

} // namespace account
