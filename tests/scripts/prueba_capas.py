#!/usr/bin/env python3
"""Runs scripts/capas on small trees made for the purpose: a tree that keeps the layer order passes
silently, and each tree that breaks it fails naming every offending include (file, line, target)."""
import os
import subprocess
import sys
import tempfile

CAPAS = sys.argv[1]

# A tree that keeps the order: same-layer and downward includes, system and local includes, a
# commented-out upward include, a header including the header of its name from another folder, the
# program's main on top and the services library outside the layers.
LIMPIO = {
    "src/main.cpp": '#include "principal/Forma.h"\n',
    "src/plataforma/Texto.h": "#pragma once\n#include <QString>\n",
    "src/entorno/Edicion.cpp": '#include "entorno/Edicion.h"\n#include "plataforma/Texto.h"\n',
    "src/catalogos/Barras.cpp": '#include "catalogos/Barras.h"\n#include "entorno/Edicion.h"\n#include "Local.h"\n',
    "src/cartilla/Linea.cpp": '#include "especiales/Joist.h"\n// #include "archivos/Archivo.h"\n',
    "src/especiales/Joist.cpp": '#include "cartilla/Linea.h"\n',
    "src/archivos/Archivo.cpp": '#include "cartilla/Linea.h"\n#include "catalogos/Barras.h"\n',
    "src/dibujo/Cotas.cpp": '#include "erp/Precios.h"\n',
    "src/dibujo/Precios.h": '#pragma once\n#include "erp/Precios.h"\n',
    "src/paginas/Pagina.cpp": '#include "elementos/Editor.h"\n#include "dibujo/Cotas.h"\n',
    "src/vista_previa/Vista.cpp": '#include "editores/Editor.h"\n#include "paginas/Pagina.h"\n',
    "src/principal/Forma.cpp": '#include "vista_previa/Vista.h"\n#include "plataforma/Texto.h"\n',
    "src/servicios_windows/Servicio.cpp": '#include "principal/Forma.h"\n',
    "src/plataforma/LecturaArchivo.cpp": "    contenido = archivo.readAll();\n",
    "src/principal/Programa.cpp": "    salida = proceso.readAllStandardOutput();\n// QFile::readAll() stops at a short read\n",
    # A look and a read in separate statements, a look named in a comment or a text, and a reader's
    # three answers told apart: none is a read decided by a look.
    "src/erp/Plantillas.cpp": ('    if (!ExisteArchivo(carpeta)) CrearCarpeta(carpeta);\n'
                               '    switch (LeerLineasDeArchivo(ruta, lineas, &motivo)) {\n'
                               '    // not ExisteArchivo(ruta) || LeerLineasDeArchivo(ruta)\n'
                               '    MsgBox("ExisteArchivo(x) and LeerArchivoEntero(x)");\n'),
    # Yes/no looks that write nothing: a menu item enabled, a picture shown, a viewer opened; a write
    # after an if whose branch does not leave; a look's variable and a look's function used only for a
    # menu, a variable of the same name in another function; the three-answer look before a copy.
    "src/principal/Menus.cpp": ('namespace {\n'
                                'bool HayManual() { return ExisteArchivo(UnirRuta(CarpetaPrograma(), "m.pdf")); }\n'
                                '}\n'
                                'void Menus() {\n'
                                '    Habilitar("manual", HayManual());\n'
                                '    const bool joist = ExisteArchivo(tablas);\n'
                                '    Habilitar("joist", joist);\n'
                                '    if (ExisteArchivo(manual)) AbrirArchivoPDF(manual);\n'
                                '    if (!ExisteArchivo(fondo)) {\n        MsgBox("sin fondo");\n        return;\n    }\n'
                                '    PonerImagenFondo(BuscarSinMayusculas(fondo));\n'
                                '}\n'
                                'void Salir() {\n'
                                '    bool joist = true;\n'
                                '    if (joist) GuardarUltimosArchivos();\n'
                                '}\n'),
    "src/paginas/Logo.cpp": ('void Pagina(Superficie& s) {\n'
                             '    const QPixmap logo(BuscarSinMayusculas(ruta));\n'
                             '    if (QFileInfo::exists(marca)) DibujarMarca(s, marca);\n'
                             '    GuardarPagina(s);\n'
                             '    if (HallarSinMayusculas(ruta, &local, &motivo) == Hallazgo::NoExiste) CopiarArchivoSeguro(red, ruta);\n'
                             '}\n'),
}

ESCRITURA = ('a look decides a copy or a write; look with HallarSinMayusculas, which tells "not there" from '
             '"could not look"')

# Each case: files added to the clean tree, and the lines the script must print.
CASOS = [
    ("one upward include", {
        "src/cartilla/Guardar.cpp": '#include "cartilla/Linea.h"\n\n#include "archivos/Archivo.h"\n',
    }, ["src/cartilla/Guardar.cpp:3: cartilla includes archivos/Archivo.h (layer archivos is above cartilla)"]),
    ("a header reaching the top, spaces inside the directive", {
        "src/entorno/Centros.h": '#pragma once\n#  include "principal/Forma.h"\n',
    }, ["src/entorno/Centros.h:2: entorno includes principal/Forma.h (layer principal is above entorno)"]),
    ("every offence named, one layer up and several", {
        "src/catalogos/Clientes.h": '#include "cartilla/Cartilla.h"\n',
        "src/dibujo/Figura.cpp": '#include "paginas/Pagina.h"\n#include "plataforma/Texto.h"\n#include "vista_previa/Vista.h"\n',
    }, ["src/catalogos/Clientes.h:1: catalogos includes cartilla/Cartilla.h (layer cartilla is above catalogos)",
        "src/dibujo/Figura.cpp:1: dibujo includes paginas/Pagina.h (layer paginas is above dibujo)",
        "src/dibujo/Figura.cpp:3: dibujo includes vista_previa/Vista.h (layer vista_previa is above dibujo)"]),
    ("a folder without a place in the layers", {
        "src/nueva/Cosa.cpp": '#include "plataforma/Texto.h"\n',
    }, ["src/nueva: folder nueva has no place in the layers"]),
    ("a header's code in a folder above it, and in one below it", {
        "src/cartilla/Totales.h": "#pragma once\n",
        "src/paginas/Totales.cpp": '#include "cartilla/Totales.h"\n#include "paginas/Pagina.h"\n',
        "src/paginas/Firmas.h": "#pragma once\n",
        "src/catalogos/Firmas.cpp": '#include "plataforma/Texto.h"\n// #include "paginas/Firmas.h"\n',
        "src/entorno/Firmas.cpp": '#include "entorno/Edicion.h"\n#include "paginas/Firmas.h"\n',
    }, ["src/paginas/Totales.cpp: implements cartilla/Totales.h, a header of another folder",
        "src/entorno/Firmas.cpp: implements paginas/Firmas.h, a header of another folder",
        "src/entorno/Firmas.cpp:2: entorno includes paginas/Firmas.h (layer paginas is above entorno)"]),
    ("whole-file reads outside the one reader, the services library's too", {
        "src/erp/Precios.cpp": '#include "erp/Precios.h"\n\n    const QByteArray b = f.readAll();\n',
        "src/servicios_windows/Registro.cpp": "    return QString::fromUtf8(f.readAll ());\n",
    }, ["src/erp/Precios.cpp:3: reads a whole file with readAll(); use LeerArchivoEntero (src/plataforma/LecturaArchivo.cpp)",
        "src/servicios_windows/Registro.cpp:1: reads a whole file with readAll(); use LeerArchivoEntero "
        "(src/plataforma/LecturaArchivo.cpp)"]),
    ("reads decided by a look that takes a failure for no file, over several lines too", {
        "src/erp/Precios.cpp": ('#include "erp/Precios.h"\n'
                                '    if (!ExisteArchivo(ruta) || !LeerLineasDeArchivo(ruta, lineas)) {\n'
                                '        return;\n    }\n'
                                '    const bool leido = QFileInfo::exists(r) &&\n        LeerArchivoEntero(r, b);\n'),
        "src/servicios_windows/Registro.cpp": "    switch (LeerArchivoSiExiste(BuscarSinMayusculas(ruta), b)) {\n",
    }, ["src/erp/Precios.cpp:2: a look decides a read; let the reader tell \"not there\" from \"could not read\"",
        "src/erp/Precios.cpp:6: a look decides a read; let the reader tell \"not there\" from \"could not read\"",
        "src/servicios_windows/Registro.cpp:1: a look decides a read; let the reader tell \"not there\" from "
        "\"could not read\""]),
    ("copies, writes and removals decided by a look that takes a failure for no file, in every shape", {
        # In the branch of the if, in its else, in the look's own statement, after a branch that leaves.
        "src/archivos/Revision.cpp": ('void Revisar() {\n'
                                      '    if (!ExisteArchivo(ruta)) CopiarArchivoSeguro(red, ruta);\n'
                                      '    if (ExisteArchivo(otra)) {\n        Leer(otra);\n    } else {\n'
                                      '        EscritorTexto archivo;\n    }\n'
                                      '    const bool bien = QFile::exists(a) &&\n        ReemplazarArchivo(a, b);\n'
                                      '}\n'
                                      'void Copiar(const QString& origen) {\n'
                                      '    if (!ExisteArchivo(origen)) {\n        MsgBox("falta");\n        return;\n    }\n'
                                      '    Avisar();\n'
                                      '    QFile::copy(origen, destino);\n'
                                      '}\n'),
        # Kept in a variable or a lambda (told where it is used), behind a function of another file; a
        # removal; a save routine in any letter case; a helper beside it that copies through another.
        "src/principal/Archivo.cpp": ('void Limpiar() {\n'
                                      '    const bool existe = QFile::exists(corte);\n'
                                      '    Avisar();\n'
                                      '    if (existe) QFile::remove(corte);\n'
                                      '    const auto hay = [](const QString& r) { return ExisteArchivo(r); };\n'
                                      '    if (!hay(plantilla)) GrabarPlantilla();\n'
                                      '    if (!HayCopia()) archivoguardar_Click();\n'
                                      '    if (BuscarSinMayusculas(viejo).isEmpty()) return;\n'
                                      '    ArchivoViejo().remove();\n'
                                      '}\n'
                                      'namespace {\n'
                                      'bool CopiarDeRed() { return CopiarArchivo(red, local); }\n'
                                      'void RevisarLibreria() { CopiarDeRed(); }\n'
                                      '}\n'
                                      'void Inicio() {\n'
                                      '    if (!ExisteArchivo(libreria)) RevisarLibreria();\n'
                                      '}\n'),
        "src/erp/Copias.cpp": 'bool ClaseCopias::HayCopia() const {\n    return !copia.isEmpty() && ExisteArchivo(copia);\n}\n',
    }, [f"src/archivos/Revision.cpp:{n}: {ESCRITURA}" for n in (2, 3, 8, 12)] +
       [f"src/principal/Archivo.cpp:{n}: {ESCRITURA}" for n in (4, 6, 7, 8, 16)]),
    ("an include of the services library", {
        "src/principal/Servicios.cpp": '#include "servicios_windows/Servicio.h"\n',
    }, ["src/principal/Servicios.cpp:1: principal includes servicios_windows/Servicio.h from a folder outside the layers"]),
]


def arbol(destino, archivos):
    for ruta, texto in archivos.items():
        completa = os.path.join(destino, ruta)
        os.makedirs(os.path.dirname(completa), exist_ok=True)
        with open(completa, "w", encoding="utf-8") as f:
            f.write(texto)


def correr(raiz):
    r = subprocess.run([sys.executable, CAPAS, raiz], capture_output=True, text=True)
    return r.returncode, r.stdout.splitlines()


fallas = []
with tempfile.TemporaryDirectory() as tmp:
    limpio = os.path.join(tmp, "limpio")
    arbol(limpio, LIMPIO)
    codigo, salida = correr(limpio)
    if codigo != 0 or salida:
        fallas.append(f"clean tree: status {codigo}, output {salida}")
    for n, (nombre, extra, esperadas) in enumerate(CASOS):
        raiz = os.path.join(tmp, f"caso{n}")
        arbol(raiz, {**LIMPIO, **extra})
        codigo, salida = correr(raiz)
        if codigo != 1:
            fallas.append(f"{nombre}: status {codigo}, expected 1")
        if sorted(salida) != sorted(esperadas):
            fallas.append(f"{nombre}: printed {salida}, expected {esperadas}")
    codigo, _ = correr(os.path.join(tmp, "no_existe"))
    if codigo == 0:
        fallas.append("a tree without src/ passed")

for f in fallas:
    print(f)
sys.exit(1 if fallas else 0)
