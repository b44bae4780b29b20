#!/usr/bin/env python3
"""Writes the manual page kalden-viewer.1 (Slovak) from the program's own --help text, so that the two
never differ.

usage: manualova_stranka.py PROGRAM VERSION DATE OUTPUT
"""
import os
import re
import subprocess
import sys

def roff(text):
    # Backslashes and minus signs as groff wants them; a line may not start with a control character.
    text = text.replace('\\', '\\e').replace('-', '\\-')
    return re.sub(r"^([.'])", r'\\&\1', text)


def volby(riadky):
    """The help's entries: (what is typed, description). An entry starts two blanks in; its description
    follows after two or more blanks or on the lines below, which start further in."""
    polozky = []
    for riadok in riadky:
        zaznam = re.match(r'^  (\S.*?)(?:\s{2,}(\S.*))?$', riadok)
        if zaznam:
            polozky.append([zaznam.group(1), zaznam.group(2) or ''])
        elif riadok.strip() and polozky:
            polozky[-1][1] = (polozky[-1][1] + ' ' + riadok.strip()).strip()
    return polozky


def main():
    program, verzia, datum, vystup = sys.argv[1:5]
    prostredie = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    pomoc = subprocess.run([program, '--help'], capture_output=True, text=True, check=True, env=prostredie).stdout
    riadky = pomoc.splitlines()
    pouzitie = riadky[0].split(':', 1)[1].strip()
    out = ['.TH KALDEN\\-VIEWER 1 "%s" "kalden-viewer %s" "Príručka používateľa"' % (datum, verzia),
           '.SH NÁZOV',
           'kalden\\-viewer \\- prehliadač prenosov spisov exekútorského úradu (Kalden)',
           '.SH POUŽITIE',
           '.B ' + roff(pouzitie),
           '.SH POPIS',
           'Prehliadač spisu \\- Kalden číta prenos spisov (jeden súbor XML) a zobrazuje jeho spisy, dokumenty,',
           'adresár, úkony a ostatné tabuľky. Súbor prenosu nikdy nemení. Bez príkazu otvorí okno prehliadača;',
           's príkazom pracuje bez displeja a vypíše výsledok na štandardný výstup v UTF\\-8.',
           '.SH VOĽBY']
    for zapis, popis in volby(riadky[1:]):
        out += ['.TP', '.B ' + roff(zapis), roff(popis)]
    out += ['.SH NÁVRATOVÝ KÓD',
            '.TP', '.B 0', 'hotovo',
            '.TP', '.B 1', 'súbor sa nepodarilo načítať alebo zapísať (správa je na štandardnom chybovom výstupe)',
            '.TP', '.B 2', 'chybné použitie alebo neznáma tabuľka, záznam či pohľad',
            '.SH PRÍKLADY',
            '.EX',
            'kalden\\-viewer prenos.xml',
            'kalden\\-viewer \\-\\-info prenos.xml',
            'kalden\\-viewer \\-\\-export adresar.xlsx \\-\\-table ADRESAR prenos.xml',
            '.EE']
    with open(vystup, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
