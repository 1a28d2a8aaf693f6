#include "vista_previa/ImagenesVistaPrevia.h"

#include "archivos/SesionDeListas.h"
#include "entorno/Edicion.h"
#include "paginas/HojaEtiquetas.h"
#include "paginas/ModeloPagina.h"
#include "plataforma/Rutas.h"
#include "plataforma/SuperficieImpresion.h"

namespace {

std::vector<SoporteImagen> CrearSoportes() {
    const struct {
        const char* nombre;
        int32_t ancho, alto;
    } tabla[] = {
        {"ImagenLogo", 1755, 1005},
        {"ImagenConLogoX", 2445, 1425},
        {"ImagenEtiquetasX", 0, 0},
        {"ImagenX", 1005, 600},
        {"Imagenconlogogenerales", 1125, 585},
        {"ImagenEtiquetasQuenzel", 2880, 780},
        {"ImagenQuenzel", 14370, 2880},
        {"ImagenAguaQuenzel", 705, 645},
        {"ImagenConLogoquenzel", 1050, 1365},
        {"ImagenUlmeta1_0", 4305, 1710},
        {"ImagenUlmeta2_0", 8835, 4065},
        {"ImagenUlmeta2_1", 4005, 2955},
        {"e_1", 4005, 2955},
        {"LogoUlmetaRotado_0", 945, 1740},
        {"LogoUlmetaRotado_1", 1770, 7080},
        {"doravel", 4305, 1710},
        {"ImagenKrastel", 2355, 1500},
        {"LogoKrastelRotado", 1500, 6000},
        {"LogotipoQuillon_0", 3465, 1080},
        {"LogotipoQuillon_1", 945, 600},
        {"LogotipoQuillon_2", 1755, 990},
        {"LogotipoQuillon_3", 1185, 690},
        {"LogotipoQuillon_4", 1395, 570},
        {"ImagenAguaQuillon", 3495, 1845},
        {"ImagenAguaPenvari", 1335, 615},
        {"ImagenQuillonEtiquetas", 2895, 1140},
        {"ImagenVastrel", 14160, 4245},
        {"VastrelEtiquetas", 1980, 1410},
        {"ImagenAguaVastrel", 2775, 1425},
        {"ImagenConLogoVastrel", 2205, 1515},
        {"ImagenVastrelEstandar", 4215, 3060},
        {"ImagenMABE", 13590, 2970},
        {"ImageNeTIQUETASmAbE", 5325, 1260},
        {"ImagenAguaMaBe", 1110, 825},
        {"ImagenConLogoMABE", 1125, 915},
        {"ImagenMaBeEstandar", 1395, 870},
        {"ImagenPellux", 7140, 2175},
        {"ImageNeTIQUETASpellux", 5340, 1275},
        {"ImagenAguaPellux", 1380, 645},
        {"ImagenConLogoPellux", 1725, 645},
        {"ImagenPelluxEstandar", 1035, 450},
        {"ImagenAguaOstrine", 1410, 1035},
        {"LogotipoFendra", 795, 600},
        {"ImagenDeAguaHalvern", 2265, 1305},
        {"ImagenIcontec", 2205, 1515},
    };
    std::vector<SoporteImagen> r;
    for (const auto& t : tabla) r.push_back({QString::fromLatin1(t.nombre), t.ancho, t.alto, QImage()});
    return r;
}

// A picture of the layout folder when the file exists and reads as a picture.
QImage ImagenDeDiseno(const QString& nombre) {
    return CargarImagenDeDiseno(nombre);
}

}  // namespace

std::vector<SoporteImagen>& SoportesImagen() {
    static std::vector<SoporteImagen> soportes = CrearSoportes();
    return soportes;
}

SoporteImagen& Soporte(const QString& nombre) {
    for (SoporteImagen& s : SoportesImagen())
        if (s.Nombre == nombre) return s;
    static SoporteImagen vacio;
    vacio = SoporteImagen();
    return vacio;
}

bool CargarImagenLogo(const QString& ruta) {
    const QString local = BuscarSinMayusculas(RutaLocal(ruta));
    const QImage imagen = local.isEmpty() ? QImage() : CargarImagen(local);
    if (imagen.isNull()) return false;
    Soporte(QStringLiteral("ImagenLogo")).Imagen = imagen;
    return true;
}

void CargarSoportesImagen() {
    const QImage logo = ImagenDeDiseno(QStringLiteral("small.dat"));
    if (!logo.isNull()) Soporte(QStringLiteral("ImagenConLogoX")).Imagen = logo;
    SoporteImagen& etiquetas = Soporte(QStringLiteral("ImagenEtiquetasX"));
    const QImage tag = ImagenDeDiseno(QStringLiteral("tag.dat"));
    if (!tag.isNull()) etiquetas.Imagen = tag;
    // The holder takes the size its picture reports, taken over as twips.
    etiquetas.Ancho = etiquetas.Imagen.isNull() ? 0 : etiquetas.Imagen.width();
    etiquetas.Alto = etiquetas.Imagen.isNull() ? 0 : etiquetas.Imagen.height();
    if (Soporte(QStringLiteral("ImagenLogo")).Imagen.isNull() && !ArchivoLogo.trimmed().isEmpty())
        CargarImagenLogo(ArchivoLogo);
}

QString SoporteLogoDeEdicion(const Edicion& e) {
    // The holder of QW, Curvane and Oxtal (and of Quenzel without production) takes the layout
    // folder's picture when it exists; without it the logo is empty.
    const auto conArchivo = [](const char* archivo) {
        const QImage imagen = ImagenDeDiseno(QString::fromLatin1(archivo));
        Soporte(QStringLiteral("ImagenPelluxEstandar")).Imagen = imagen;
        return imagen.isNull() ? QString() : QStringLiteral("ImagenPelluxEstandar");
    };
    if (e.EdicionProduccion || e.EdicionDosBodegas) {
        if (e.Vastrel) return QStringLiteral("ImagenConLogoVastrel");
        if (e.Brontal || e.Vimbre) return QStringLiteral("ImagenConLogoX");
        if (e.Quenzel) return QStringLiteral("ImagenConLogoquenzel");
        if (e.Marbeta) return QStringLiteral("ImagenConLogoMABE");
        if (e.Pellux) return QStringLiteral("ImagenConLogoPellux");
        if (e.Ostrine || e.Torvalle || e.Tesmar) return QStringLiteral("ImagenConLogoX");
        if (e.QW) return conArchivo("small.dat");
        if (e.Curvane || e.Oxtal) return conArchivo("standard.dat");
        if (e.Halvern || e.Dravon) return QStringLiteral("ImagenConLogoX");
        return QString();
    }
    if (e.Vastrel) return QStringLiteral("ImagenVastrelEstandar");
    if (e.Quenzel) return conArchivo("standard.dat");
    if (e.Marbeta) return QStringLiteral("ImagenMaBeEstandar");
    return QString();
}

void EntregarSoportesImagen(const Edicion& e) {
    ImagenesEdicion& im = ImagenesDeEdicion;
    im = ImagenesEdicion();
    const QString logo = SoporteLogoDeEdicion(e);
    if (!logo.isEmpty()) im.Logos[0] = Soporte(logo).Imagen;
    // The page backgrounds of these editions print their own logos, chosen by the sub-code.
    if (e.Ulmeta) {
        im.Logos[0] = Soporte(QStringLiteral("ImagenUlmeta1_0")).Imagen;
    } else if (e.Krastel) {
        im.Logos[0] = Soporte(QStringLiteral("ImagenKrastel")).Imagen;
    } else if (e.Quillon) {
        for (size_t i = 0; i < 5; ++i) im.Logos[i] = Soporte(QStringLiteral("LogotipoQuillon_%1").arg(i)).Imagen;
        im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaQuillon")).Imagen;
        im.MarcaDeAguaAlterna = Soporte(QStringLiteral("ImagenAguaPenvari")).Imagen;
    }
    if (e.Vastrel) im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaVastrel")).Imagen;
    if (e.Marbeta) im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaMaBe")).Imagen;
    if (e.Pellux) im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaPellux")).Imagen;
    if (e.Ostrine) im.MarcaDeAgua = Soporte(QStringLiteral("ImagenAguaOstrine")).Imagen;
    const SoporteImagen& x = Soporte(QStringLiteral("ImagenEtiquetasX"));
    ImagenesEtiquetas.ImagenEtiquetasX = {x.Imagen, double(x.Ancho), double(x.Alto)};
}
