// The standard dialogs as a user meets them: Qt's own texts in Spanish once the translations are
// loaded, the file dialog starting where it is told and asking before an existing file is replaced only
// when the caller wants it, and message boxes with the icon asked for.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "plataforma/DialogosQt.h"
#include "plataforma/TraduccionesQt.h"

namespace {

// Runs `accion` on the first visible top-level window of type T while the caller waits in its
// nested loop; the action must close it.
template <class T>
void AlAbrir(std::function<void(T&)> accion) {
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, accion] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialogo = qobject_cast<T*>(w);
            if (dialogo == nullptr || !dialogo->isVisible()) continue;
            reloj->stop();
            reloj->deleteLater();
            accion(*dialogo);
            return;
        }
    });
    reloj->start();
}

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
        AlAbrir<QFileDialog>([&](QFileDialog& d) {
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
// a caller that asks its own question about the file has the dialog ask nothing.
TEST(DialogosEnEspanol, ElDialogoDeGuardarPreguntaPorUnArchivoExistenteSoloSiSeLePide) {
    QTemporaryDir carpeta;
    const QString existente = QDir(carpeta.path()).filePath(QStringLiteral("complejidades.csv"));
    {
        QFile archivo(existente);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    DialogosQt dialogos;
    struct Caso {
        bool confirmarReemplazo;
        int preguntas;  // message boxes the file dialog shows before it answers
    };
    for (const Caso c : {Caso{true, 1}, Caso{false, 0}}) {
        SCOPED_TRACE(c.confirmarReemplazo);
        int preguntas = 0;
        // Any message box is counted and answered yes, so that the dialog goes on to answer the file.
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&preguntas] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* caja = qobject_cast<QMessageBox*>(w);
                if (caja == nullptr || !caja->isVisible()) continue;
                ++preguntas;
                QAbstractButton* si = caja->button(QMessageBox::Yes);
                if (si == nullptr) {
                    caja->reject();
                } else {
                    si->click();
                }
            }
        });
        vigia.start();
        AlAbrir<QFileDialog>([&](QFileDialog& d) {
            d.selectFile(existente);
            static_cast<QDialog&>(d).accept();  // as the dialog's Save button does
        });
        OpcionesArchivo opciones;
        opciones.titulo = QStringLiteral("Guardar Archivo de complejidades");
        opciones.filtro = QStringLiteral("Complejidades(*.csv)|*.csv|");
        opciones.carpetaInicial = carpeta.path();
        opciones.confirmarReemplazo = c.confirmarReemplazo;
        const QString elegido = dialogos.GuardarArchivo(opciones);
        vigia.stop();
        EXPECT_EQ(preguntas, c.preguntas);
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
        AlAbrir<QMessageBox>([&](QMessageBox& caja) {
            visto = caja.icon();
            caja.buttons().first()->click();
        });
        dialogos.Mensaje(QStringLiteral("Mensaje"), c.botones, QStringLiteral("Kestra"));
        EXPECT_EQ(visto, c.icono);
    }
}

}  // namespace
