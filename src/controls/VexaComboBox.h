// Drop-down list with the read-only look of the validating fields. Enter does nothing here,
// so it never presses a dialog's default button while a choice is being made.
#pragma once

#include <QComboBox>

class TVexaComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TVexaComboBox(QWidget* parent = nullptr);

    bool IsReadOnly() const { return m_readOnly; }
    // Read-only disables the list, takes it out of the Tab order and greys its background.
    void SetReadOnly(bool readOnly);
    // Width of the opened list when above 0 (it may be wider than the box itself).
    void SetDroppedWidth(int breedte);
    int DroppedWidth() const { return m_droppedWidth; }
    void NeemNormaalUiterlijkOp();
    void UpdateColors();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showPopup() override;

private:
    void ZetKleuren(const QColor& achtergrond, const QColor& tekst);

    bool m_readOnly = false;
    int m_droppedWidth = 0;
    QColor m_normaleAchtergrond;
    QColor m_normaleTekst;
};
