// The standard dialogs as a user meets them: Qt's own texts in Spanish once the translations are
// loaded, the file dialog starting where it is told and asking before an existing file is replaced only
// when the caller wants it, and message boxes with the icon asked for.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

#include "comun/AlAparecer.h"
#include "plataforma/DialogosQt.h"
#include "plataforma/TraduccionesQt.h"

namespace {

QStringList Textos(QWidget& w) {
    QStringList textos;
    for (QLabel* l : w.findChildren<QLabel*>()) textos << l->text();
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) textos << b->text();
    return textos;
}

TEST(DialogosEnEspanol, ElDialogoDeArchivosHablaEspanolYEmpiezaEnLaCarpetaPedida) {
    ASSERT_TRUE(CargarTraduccionesQt());
    QTemporaryDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkpath(QStringLiteral("obras")));
    const QString obras = QDir(carpeta.path()).filePath(QStringLiteral("obras"));
    DialogosQt dialogos;
    struct Caso {
        bool guardar;
        QString titulo;  // as the caller passes it ("" lets Qt name the dialog)
        QString tituloVisto;
        QString boton;  // the accepting button
    };
    const Caso casos[] = {
        {true, QString(), QStringLiteral("Guardar como"), QStringLiteral("&Guardar")},
        {false, QStringLiteral("Abrir Archivo KVZ"), QStringLiteral("Abrir Archivo KVZ"), QStringLiteral("&Abrir")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tituloVisto.toStdString());
        QStringList textos;
        QString titulo;
        QString directorio;
        AlAparecer<QFileDialog> dialogo([&](QFileDialog& d) {
            textos = Textos(d);
            titulo = d.windowTitle();
            directorio = d.directory().absolutePath();
            d.reject();
        });
        OpcionesArchivo opciones;
        opciones.titulo = c.titulo;
        opciones.filtro = QStringLiteral("Listas de Figuracion(*.kvz)|*.kvz|");
        opciones.carpetaInicial = obras;
        const QString elegido = c.guardar ? dialogos.GuardarArchivo(opciones) : dialogos.AbrirArchivo(opciones);
        EXPECT_EQ(dialogo.veces, 1);
        EXPECT_TRUE(elegido.isEmpty());
        EXPECT_EQ(titulo, c.tituloVisto);
        EXPECT_EQ(directorio, QDir(obras).absolutePath());
        for (const QString& t :
             {QStringLiteral("Ver en:"), QStringLiteral("Ficheros de tipo:"), QStringLiteral("Cancelar"), c.boton})
            EXPECT_TRUE(textos.contains(t)) << t.toStdString() << " in " << textos.join('|').toStdString();
        EXPECT_FALSE(textos.contains(QStringLiteral("Look in:")));
    }
}

// Qt's save dialog asks itself, in a message box over it, whether an existing file is to be replaced;
// a caller that asks its own question about the file has the dialog ask nothing. Options left as they
// come ask, as "Guardar como" leaves them.
TEST(DialogosEnEspanol, ElDialogoDeGuardarPreguntaPorUnArchivoExistenteSoloSiSeLePide) {
    QTemporaryDir carpeta;
    const QString existente = QDir(carpeta.path()).filePath(QStringLiteral("complejidades.csv"));
    {
        QFile archivo(existente);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    DialogosQt dialogos;
    struct Caso {
        std::optional<bool> confirmarReemplazo;  // none: the options' own default
        int preguntas;                           // message boxes the file dialog shows before it answers
    };
    for (const Caso& c : {Caso{std::nullopt, 1}, Caso{true, 1}, Caso{false, 0}}) {
        SCOPED_TRACE(c.confirmarReemplazo ? (*c.confirmarReemplazo ? "asks" : "does not ask") : "default");
        // Every question is counted and answered yes, so that the dialog goes on to answer the file.
        AlAparecer<QMessageBox> preguntas([](QMessageBox& caja) {
            QAbstractButton* si = caja.button(QMessageBox::Yes);
            EXPECT_NE(si, nullptr) << caja.text().toStdString();
            if (si != nullptr) {
                si->click();
            } else {
                caja.reject();
            }
        });
        // The file's name typed into the name box and the Save button pressed, as the user does.
        AlAparecer<QFileDialog> dialogo([&](QFileDialog& d) {
            auto* nombre = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* botones = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QPushButton* guardar = botones != nullptr ? botones->button(QDialogButtonBox::Save) : nullptr;
            EXPECT_NE(nombre, nullptr);
            EXPECT_NE(guardar, nullptr);
            if (nombre != nullptr && guardar != nullptr) {
                nombre->setText(QFileInfo(existente).fileName());
                guardar->click();
            }
            // A dialog that did not take the file is cancelled: the case fails instead of waiting.
            if (d.isVisible()) {
                ADD_FAILURE() << "the save dialog stayed open";
                d.reject();
            }
        });
        OpcionesArchivo opciones;
        opciones.titulo = QStringLiteral("Guardar Archivo de complejidades");
        opciones.filtro = QStringLiteral("Complejidades(*.csv)|*.csv|");
        opciones.carpetaInicial = carpeta.path();
        if (c.confirmarReemplazo) opciones.confirmarReemplazo = *c.confirmarReemplazo;
        const QString elegido = dialogos.GuardarArchivo(opciones);
        EXPECT_EQ(dialogo.veces, 1);
        EXPECT_EQ(preguntas.veces, c.preguntas);
        EXPECT_EQ(QFileInfo(elegido).absoluteFilePath(), QFileInfo(existente).absoluteFilePath());
    }
}

TEST(DialogosEnEspanol, CadaMensajeMuestraElIconoPedido) {
    DialogosQt dialogos;
    struct Caso {
        int botones;
        QMessageBox::Icon icono;
    };
    const Caso casos[] = {
        {vbOKOnly + vbCritical, QMessageBox::Critical},
        {vbYesNo + vbQuestion, QMessageBox::Question},
        {vbOKOnly + vbExclamation, QMessageBox::Warning},
        {vbYesNo + vbInformation + vbDefaultButton2, QMessageBox::Information},
        {vbOKOnly, QMessageBox::NoIcon},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botones);
        QMessageBox::Icon visto = QMessageBox::NoIcon;
        AlAparecer<QMessageBox> caja([&](QMessageBox& m) {
            visto = m.icon();
            m.buttons().first()->click();
        });
        dialogos.Mensaje(QStringLiteral("Mensaje"), c.botones, QStringLiteral("Kestra"));
        EXPECT_EQ(caja.veces, 1);
        EXPECT_EQ(visto, c.icono);
    }
}

}  // namespace
