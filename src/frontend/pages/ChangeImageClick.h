#pragma once

#include <string>

#include "platform/loop/Behaviour.h"
#include "platform/math/Color.h"

namespace qv {

class PageConstructHero;
class RotateZModels;

// A thumbnail row of the hero page: pressing it puts its catalog entry on view (the page's operation
// nameFunction, "ButtonHeroClick" or "ButtonSkisClick", with codeObject) and lights the row.
class ChangeImageClick final : public Behaviour {
    QV_COMPONENT(ChangeImageClick)

public:
    std::string codeObject;
    std::string nameFunction;
    PageConstructHero* page = nullptr;
    std::string spriteFrontButton;
    Color colorFontButton = Color::white();
    std::string spriteOriginButton;
    Color colorOriginButton = Color::white();

    void VisitFields(FieldVisitor& v) override;
    static OperationTable DeclareOperations();

    void ButtonClick();
    void OpenImageFront();
    void CloseImageFront();

private:
    void Paint(const std::string& sprite, Color color, std::string_view layer);
    RotateZModels* Spinner() const;
};

}  // namespace qv
