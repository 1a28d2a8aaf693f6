// Answers of the question boxes that are stored in a file (the schedule's name, its approver, the
// series of the references, the ERP order) refuse a character the files cannot hold: the message
// names it and the question is asked again, so nothing typed is written as "?".
#include <QFile>
#include <functional>

#include "EntornoPrincipal.h"
#include "archivos/ArchivoCartilla.h"
#include "archivos/SesionDeListas.h"
#include "cartilla/Cartilla.h"
#include "cartilla/Referencias.h"
#include "entorno/Consecutivos.h"
#include "entorno/DirectorioDatos.h"
#include "plataforma/ArchivoTexto.h"
#include "plataforma/CaracteresGuardables.h"
#include "plataforma/Dialogos.h"
#include "principal/Aprobaciones.h"
#include "principal/Exportaciones.h"
#include "vista_previa/SalidasVistaPrevia.h"

namespace {

class RespuestasGuardables : public PruebaPrincipal {};

TEST_F(RespuestasGuardables, UnaRespuestaQueLosArchivosNoGuardanSeRehusaYSePreguntaOtraVez) {
    DefinirBarraPrincipal();
    PonerElementoPrincipal(1, QStringLiteral("V-1"), 2, {QStringLiteral("4 3/8 6 L L")});
    const QString control = CarpetaTemporal() + QStringLiteral("/salida.kvzcontrol");
    const QString comunes = Carpeta(QStringLiteral("comunes"));
    const QString registro = comunes + QStringLiteral("/ClientesOrdenados.dat");
    CarpetaDatosComunes[0] = comunes;
    CarpetasBodega[0][0] = Carpeta(QStringLiteral("bodega0"));
    ConsecutivoCartilla[0][0] = 57;
    const auto primeraLinea = [](const QString& ruta) {
        QStringList lineas;
        LeerLineasDeArchivo(ruta, lineas);
        return lineas.value(0);
    };
    struct Caso {
        const char* pregunta;
        std::function<void()> preparar;  // state that makes the command ask, and its other answers
        std::function<void()> ejecutar;
        std::function<QString()> guardado;  // the answer as the command keeps or writes it
    };
    const Caso casos[] = {
        {"Nombre de la cartilla", [&] { dialogos.ResponderArchivo(control); }, [] { ExportarControl_Click(); },
         [&] { return DescifrarLineaControl(primeraLinea(control), 0); }},
        {"Quien aprueba la cartilla   57",
         [] {
             Cabeceras[0].Aprobada = -1;
             TextoAprobacion.clear();
         },
         [] { AprobarCartilla_Click(); },
         [&] { return DecodifiqueTexto(primeraLinea(registro)).mid(6, 10).trimmed(); }},
        {"Serie para referencias",
         [] {
             NumeroReferencias = 0;
             SerieReferencias.clear();
         },
         [] { CrearReferencias(QStringLiteral("\"3/8\"  6")); }, [] { return ReferenciasDefinicion[1].Referencia; }},
        {"Orden UNOEE", [] { Cabeceras[0].NombreCartilla.clear(); }, [] { EXPECT_TRUE(RevisarOrdenERPParaEtiquetas()); },
         [] { return Cabeceras[0].NombreCartilla; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pregunta);
        dialogos.Limpiar();
        c.preparar();
        dialogos.ResponderEntrada(QStringLiteral("PEÑA Ω"));
        dialogos.ResponderMensaje(vbOK);
        dialogos.ResponderEntrada(QStringLiteral("PEÑA"));
        c.ejecutar();
        const QString pregunta = QString::fromUtf8(c.pregunta);
        QStringList preguntasYMensajes;
        for (const DialogosGuionados::Mostrado& m : dialogos.Mostrados())
            if (m.tipo == DialogosGuionados::Tipo::Entrada || m.tipo == DialogosGuionados::Tipo::Mensaje)
                preguntasYMensajes << m.texto;
        EXPECT_EQ(preguntasYMensajes,
                  (QStringList{pregunta, MensajeCaracterNoGuardable(QStringLiteral("Ω")), pregunta}));
        const QString guardado = c.guardado();
        EXPECT_EQ(guardado, QStringLiteral("PEÑA"));
        EXPECT_FALSE(guardado.contains(QLatin1Char('?')));
    }
}

TEST_F(RespuestasGuardables, CancelarTrasElRechazoNoGuardaNada) {
    Cabeceras[0].NombreCartilla.clear();
    dialogos.ResponderEntrada(QStringLiteral("Ω"));
    dialogos.ResponderMensaje(vbOK);
    dialogos.ResponderEntrada(QString());  // cancelled
    dialogos.ResponderMensaje(vbOK);
    EXPECT_FALSE(RevisarOrdenERPParaEtiquetas());
    EXPECT_EQ(dialogos.TextosMostrados().last(), QStringLiteral("Debe ingresar un dato válido"));
    EXPECT_TRUE(Cabeceras[0].NombreCartilla.isEmpty());
}

}  // namespace
