// Multi-line text input with the read-only look of the validating fields; like them it
// accepts only characters a project file can hold.
#pragma once

#include <QPlainTextEdit>

class TVexaMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TVexaMemo(QWidget* parent = nullptr);

    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    void NeemNormaalUiterlijkOp();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* bron) override;
    bool canInsertFromMimeData(const QMimeData* bron) const override;

private:
    void ZetKleuren(const QColor& achtergrond, const QColor& tekst);

    bool m_readOnly = false;
    QColor m_normaleAchtergrond;
    QColor m_normaleTekst;
};
