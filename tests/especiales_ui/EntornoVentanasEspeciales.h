/*
 * Each test starts with no loaded main window, no open sheet file and no pending changes, and
 * TearDown restores the same state, so no test inherits another's. Tests call AbrirEjemplo first
 * because it sets `principal`, which AbrirDesdeElMenu then uses. The lookup helpers report a
 * missing control as a non-fatal failure and return or do nothing, so a test keeps running and can
 * report further failures.
 */
#pragma once
// Shared by the tests of the pile, dowel-basket and joist windows: the program started on the
// shipped sample with its third element open in the element editor, and small helpers that find
// controls by object name and work them as a user does.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "archivos/ArchivoCartilla.h"
#include "cartilla/Cartilla.h"
#include "comun/AlAparecer.h"
#include "comun/Entorno.h"
#include "comun/ImprimirTexto.h"
#include "elementos/Elementos.h"
#include "elementos/FormaElemento.h"
#include "principal/FormaBasicakestra.h"
#include "principal/FormaInicial.h"

// Press and release go straight to the widget's centre through sendEvent, so they are handled
// before Clic returns. The release carries NoButton because no button is still held.
inline void Clic(QWidget* w) {
    const QPointF punto = QRectF(w->rect()).center();
    QMouseEvent pulsado(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &pulsado);
    QMouseEvent soltado(QEvent::MouseButtonRelease, punto, w->mapToGlobal(punto), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &soltado);
}

template <typename T>
T* Control(QWidget* forma, const char* nombre) {
    // A missing control fails the test by its name but returns null, so callers must check before
    // use.
    T* c = forma->findChild<T*>(QString::fromLatin1(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}

inline void Poner(QWidget* forma, const char* caja, const char* texto) {
    if (auto* t = Control<QLineEdit>(forma, caja)) t->setText(QString::fromUtf8(texto));
}

inline void Elegir(QWidget* forma, const char* lista, const char* barra) {
    auto* c = Control<QComboBox>(forma, lista);
    if (c == nullptr) return;
    const int i = c->findText(QString::fromLatin1(barra));
    // ASSERT in a void helper returns only from Elegir; the combo keeps its previous selection.
    ASSERT_GE(i, 0) << barra;
    c->setCurrentIndex(i);
}

inline QStringList LineasDe(int e) {
    QStringList l;
    // Element lines are numbered from 1 to NumeroLineas; trimming lets tests compare lines without
    // surrounding blanks.
    for (int i = 1; i <= Elementos(0, e).NumeroLineas; ++i) l << Elementos(0, e).Lineas[size_t(i)].trimmed();
    return l;
}

class VentanaEspecial : public PruebaKestra {
protected:
    void SetUp() override {
        PruebaKestra::SetUp();
        programa = UsarCarpetaProgramaTemporal();
        // Per-user data files go to a folder inside the temporary folder.
        qputenv("XDG_DATA_HOME", QDir(CarpetaTemporal()).filePath(QStringLiteral("xdg")).toUtf8());
        DescargarBasicakestra();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
    }
    void TearDown() override {
        DescargarBasicakestra();
        NombreArchivoCartilla.clear();
        ArchivoCartillaAbierto.clear();
        CambiosSinGuardar = false;
        PruebaKestra::TearDown();
    }

    // Starts the program on the shipped sample and selects its third element in the editor.
    FormaElemento* AbrirEjemplo() {
        dialogos.ResponderArchivo(QDir(programa).filePath(QStringLiteral("ejemplo vigas y columnas.kvz")));
        principal = Basicakestra();
        // The handler is registered before MDIForm_Load so it is in place when the start form
        // appears.
        AlAparecer<FormaInicial> inicio([](FormaInicial& inicial) {
            if (auto* b = inicial.findChild<EtiquetaBoton*>(QStringLiteral("E"))) Q_EMIT b->clicked();
        });
        principal->MDIForm_Load(QString());
        principal->show();
        EXPECT_TRUE(ElementoCargado());
        if (!ElementoCargado()) return nullptr;
        auto* lista = Control<QListWidget>(Elemento(), "ListaElementos");
        // Row 2 is the third element, counting from zero.
        lista->setCurrentRow(2);
        return Elemento();
    }

    // A window as the main window's command shows it.
    template <typename T>
    T* AbrirDesdeElMenu(const char* item, const char* ventana) {
        QAction* comando = principal->Item(QString::fromLatin1(item));
        EXPECT_NE(comando, nullptr);
        if (comando == nullptr) return nullptr;
        EXPECT_TRUE(comando->isEnabled());
        // The form is checked as visible right after trigger, so the command must show it before
        // returning.
        comando->trigger();
        auto* forma = principal->findChild<T*>(QString::fromLatin1(ventana));
        EXPECT_NE(forma, nullptr);
        EXPECT_TRUE(forma != nullptr && forma->isVisible());
        return forma;
    }

    QString programa;
    FormaBasicakestra* principal = nullptr;
};
