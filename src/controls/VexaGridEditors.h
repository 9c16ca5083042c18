// In-place cell editors of the data grid: an editor link holds the settings of one kind of
// cell (range, empty text, alignment), judges cell texts with them and puts a validating
// input field into the cell while it is edited.
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

class TVexaEditLink {
public:
    virtual ~TVexaEditLink() = default;

    // Whether a cell text is acceptable for this kind of cell.
    virtual bool IsValid(const QString& tekst) const = 0;
    // The reason shown in the grid's hint while a cell of this kind is invalid.
    virtual QString FoutTekst() const = 0;
    virtual bool RechtsUitgelijnd() const { return false; }

    // The in-place field: created with the grid's viewport as parent, filled with the cell's
    // edit text, read back as typed.
    virtual QWidget* MaakEditor(QWidget* ouder) const = 0;
    virtual void ZetEditorWaarde(QWidget* editor, const QString& tekst) const = 0;
    virtual QString EditorWaarde(const QWidget* editor) const = 0;
};

enum class TVexaUitlijning { Links, Rechts };

class TvexaGridIntegerEdit : public TVexaEditLink {
public:
    QString EmptyString;
    std::int32_t EmptyValue = 0;
    std::int32_t MinValue = 0;
    std::int32_t MaxValue = 0;
    TVexaUitlijning Alignment = TVexaUitlijning::Rechts;
    // Keys the field drops before its own filter (the persons field drops "-").
    QString GeweigerdeTekens;

    bool IsValid(const QString& tekst) const override;
    QString FoutTekst() const override;
    bool RechtsUitgelijnd() const override { return Alignment == TVexaUitlijning::Rechts; }

    std::int32_t StringToInteger(const QString& tekst) const;
    QString IntegerToString(std::int32_t waarde) const;
    QString ReformatString(const QString& tekst) const;

    QWidget* MaakEditor(QWidget* ouder) const override;
    void ZetEditorWaarde(QWidget* editor, const QString& tekst) const override;
    QString EditorWaarde(const QWidget* editor) const override;
};

class TvexaGridStringEdit : public TVexaEditLink {
public:
    bool MustBeFilled = false;
    int MaxLengte = 0; // 0: no limit

    bool IsValid(const QString& tekst) const override;
    QString FoutTekst() const override;

    QWidget* MaakEditor(QWidget* ouder) const override;
    void ZetEditorWaarde(QWidget* editor, const QString& tekst) const override;
    QString EditorWaarde(const QWidget* editor) const override;
};
