// Base of the validating single-line inputs: keystroke hooks, validation when the field is
// left, the red error look with the reason as tooltip, keeping the focus on an invalid field,
// and the read-only look. The string, integer and real inputs derive from it; grid cell
// editors reuse them.
#pragma once

#include <QLineEdit>

#include <functional>

// Application-wide switch: an invalid field outside a grid takes the focus back when left.
struct TComponentValidator {
    static bool HoudFocusBijFout();
    static void SetHoudFocusBijFout(bool aan);
};

class TValidateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TValidateEdit(QWidget* parent = nullptr);

    // True when the content is acceptable; sets or clears the error code and text.
    virtual bool Validate();
    // True when the given text would be acceptable in this field.
    virtual bool IsValidText(const QString& tekst) const;

    int FoutCode() const { return m_foutCode; }
    const QString& FoutTekst() const { return m_foutTekst; }
    // The error look (red background, reason as tooltip) is showing.
    bool ToontFout() const { return m_toontFout; }

    bool IsReadOnly() const { return m_readOnly; }
    // Read-only also takes the field out of the Tab order and gives it the read-only look.
    virtual void SetReadOnly(bool readOnly);

    // ---- What the numeric inputs answer alike, so that an owner needs no cast ----
    // The value as a number: what the user typed when the field was changed, otherwise what
    // the program set. A text input has no number: 0.
    virtual double Getal() { return 0.0; }
    // Shows a value as the field formats it, without counting it as the user's change.
    virtual void ToonGetal(double waarde) { SetDisplayText(QString::number(waarde)); }
    // Puts a text in without marking the field changed; a numeric input reads it as its value.
    virtual void SetDisplayText(const QString& tekst) { ZetTekstStil(tekst); }
    // The several-cells state: the values of the cells differ, so the field shows none; not
    // counted as the user's change.
    void ToonMeerdere();

    // The "changed by the user" flag (QLineEdit's modified flag).
    bool IsGewijzigd() const { return isModified(); }
    void SetGewijzigd(bool gewijzigd) { setModified(gewijzigd); }
    bool UndoToggle() const { return m_undoToggle; }
    QChar LaatsteToets() const { return m_laatsteToets; }

    // The owner's key-press handler. It sees a printable character and may replace it, or
    // set it to QChar() to drop it.
    using TToetsHandler = std::function<void(QChar& teken)>;
    void SetToetsHandler(TToetsHandler handler) { m_toetsHandler = std::move(handler); }

    // Inside a grid the grid decides about the focus; by default a field counts as inside a
    // grid when an item view is among its parents.
    void SetInGrid(bool inGrid) { m_inGrid = inGrid; }
    bool InGrid() const;

    // The colours and hint that the field returns to when it is neither read-only nor in
    // error. Recorded at creation; SetNormaleAchtergrond changes the recorded background.
    void NeemNormaalUiterlijkOp();
    void SetNormaleAchtergrond(const QColor& kleur);
    QColor NormaleAchtergrond() const { return m_normaleAchtergrond; }
    // Paints a background for the moment (a signal colour) without changing the recorded one.
    void SetAchtergrond(const QColor& kleur);
    QColor Achtergrond() const;

    // Applies the look of the current state: read-only, or the recorded normal colours.
    void UpdateColors();

signals:
    // The owner's change handler: every text change except the one Ctrl+Z makes.
    void Wijziging();
    // Ctrl+Z took the field's typing back (UndoToggle() set) or, pressed again, put it back
    // (UndoToggle() clear); the change is not reported through Wijziging and the field
    // counts as not changed. Owners that mirror the text elsewhere follow it.
    void Teruggedraaid();
    void Binnengekomen();
    void Verlaten();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Per kind: decides about one typed printable character (already remembered as last
    // key). May change it; returns false to drop it silently.
    virtual bool VerwerkTeken(QChar& teken, const QKeyEvent& event);
    // After a successful validation on leaving (the numeric inputs reformat here).
    virtual void NaGeldigVerlaten() {}

    void ZetFout(int code, const QString& tekst);
    void WisFout();
    // Calls the owner's key-press handler; false when it dropped the character.
    bool RoepToetsHandler(QChar& teken);
    // The text as it would be after typing the character over the selection.
    QString Kandidaat(QChar teken) const;
    // Puts a text in without touching the changed flag.
    void ZetTekstStil(const QString& tekst);
    bool IsEditable() const { return !m_readOnly && isEnabled(); }

private:
    void OpTekstVeranderd();
    void ToonFoutUiterlijk();
    void VraagFocusTerug();
    void ZetKleuren(const QColor& achtergrond, const QColor& tekst);

    int m_foutCode = 0;
    QString m_foutTekst;
    QColor m_normaleAchtergrond;
    QColor m_normaleTekst;
    QString m_normaleHint;
    bool m_undoToggle = false;
    // The last Ctrl+Z took the field's typing back, and nothing was typed or left since.
    bool m_teruggenomen = false;
    bool m_readOnly = false;
    bool m_toontFout = false;
    bool m_bezigMetOngedaanMaken = false;
    bool m_inGrid = false;
    QChar m_laatsteToets;
    TToetsHandler m_toetsHandler;
};
