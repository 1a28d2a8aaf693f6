/*
 * Each EtiquetaBoton turns clicks, Enter, Space, mouse movement and focus into its clicked and
 * encima signals. FormaInicial connects encima to a highlight that greys all three words and
 * whitens the one that signalled. It connects clicked to handlers that pass control to the
 * program-wide commands of the same names. The letters N, E and S, typed anywhere in the dialog,
 * take the same path.
 */
#include "principal/FormaInicial.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "catalogos/AyudasQt.h"
#include "principal/ComandosPrincipal.h"

EtiquetaBoton::EtiquetaBoton(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

void EtiquetaBoton::mouseReleaseEvent(QMouseEvent* evento) {
    // Fires only when the left button is released inside the label, so pressing and then dragging
    // off cancels.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) Q_EMIT clicked();
}

// With mouse tracking on, this fires on every move over the label, not only while a button is
// held.
void EtiquetaBoton::mouseMoveEvent(QMouseEvent*) { Q_EMIT encima(); }

void EtiquetaBoton::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: Q_EMIT clicked(); return;
        // Other keys go to QLabel; those it does not take travel on to the dialog, where N, E and
        // S are handled.
        default: QLabel::keyPressEvent(evento);
    }
}

void EtiquetaBoton::focusInEvent(QFocusEvent* evento) {
    QLabel::focusInEvent(evento);
    // Focus reached with Tab highlights the word the same way hovering does.
    Q_EMIT encima();
}

namespace {
void PonerColor(QLabel* etiqueta, int r, int g, int b) {
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::WindowText, QColor(r, g, b));
    etiqueta->setPalette(p);
}
}  // namespace

FormaInicial::FormaInicial(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormaInicial"));
    setWindowTitle(TituloPrograma);
    setStyleSheet(QStringLiteral("FormaInicial { background-color: rgb(40, 60, 90); }"));
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(60, 40, 60, 20);
    caja->setSpacing(18);
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSize(20);
    fuente.setBold(true);
    n = new EtiquetaBoton(QStringLiteral("NUEVO"), this);
    E = new EtiquetaBoton(QStringLiteral("EXISTENTE"), this);
    S = new EtiquetaBoton(QStringLiteral("SALIR"), this);
    n->setObjectName(QStringLiteral("n"));
    E->setObjectName(QStringLiteral("E"));
    S->setObjectName(QStringLiteral("S"));
    for (EtiquetaBoton* b : {n, E, S}) {
        b->setFont(fuente);
        caja->addWidget(b);
        connect(b, &EtiquetaBoton::encima, this, [this, b] {
            // Greying all three first keeps only one word white at a time.
            Coloresiniciales();
            PonerColor(b, 255, 255, 255);
        });
    }
    Label1 = new QLabel(QStringLiteral("Versión Agosto 2016"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight);
    PonerColor(Label1, 200, 200, 200);
    caja->addWidget(Label1);
    // Sets the starting grey; Label1 keeps its own lighter grey because it is not among the three.
    Coloresiniciales();
    connect(n, &EtiquetaBoton::clicked, this, &FormaInicial::N_Click);
    connect(E, &EtiquetaBoton::clicked, this, &FormaInicial::E_Click);
    connect(S, &EtiquetaBoton::clicked, this, &FormaInicial::S_Click);
    // Tab goes NUEVO, EXISTENTE, SALIR; NUEVO has the focus first.
    setTabOrder(n, E);
    setTabOrder(E, S);
    n->setFocus();
    resize(420, 300);
    ::FormaInicial_Load();
    CentrarForma(*this);
}

void FormaInicial::Coloresiniciales() {
    for (QLabel* b : {static_cast<QLabel*>(n), static_cast<QLabel*>(E), static_cast<QLabel*>(S)}) PonerColor(b, 150, 150, 150);
}

void FormaInicial::N_Click() {
    // The dialog is accepted, and so hidden, before the program-wide command runs.
    accept();
    ::N_Click();
}

void FormaInicial::E_Click() {
    accept();
    ::E_Click();
}

// Unlike the other two, SALIR does not close the dialog itself; the program-wide command decides
// what happens.
void FormaInicial::S_Click() { ::S_Click(); }

void FormaInicial::keyPressEvent(QKeyEvent* evento) {
    // Chords with Control, Alt or Meta go to the dialog, so that Alt+N, for instance, is not taken
    // as N.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QDialog::keyPressEvent(evento);
        return;
    }
    switch (evento->key()) {
        case Qt::Key_N: N_Click(); return;
        case Qt::Key_E: E_Click(); return;
        case Qt::Key_S: S_Click(); return;
        // Other keys, Escape among them, keep the dialog's default handling.
        default: QDialog::keyPressEvent(evento);
    }
}
