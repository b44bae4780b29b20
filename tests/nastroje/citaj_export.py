#!/usr/bin/env python3
"""Reads exported files back with Python's own readers (zipfile, csv, html.parser, xml.etree) and
prints what each holds as JSON, by file name: the rows as texts (the first row the titles) and what else the format
carries. Spreadsheet numbers are shown through their cell's number format with the separators given,
so they compare with the texts a grid shows.

usage: citaj_export.py FILE... [--decimal C] [--group C]
"""
import csv
import datetime
import html.parser
import io
import json
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
S = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
R = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}'
PR = '{http://schemas.openxmlformats.org/package/2006/relationships}'
DC = '{http://purl.org/dc/elements/1.1/}'
DT = '{http://purl.org/dc/terms/}'
EP = '{http://schemas.openxmlformats.org/officeDocument/2006/extended-properties}'


def properties(z):
    # The document properties the package relationships point to, as Office finds them.
    rels = ET.fromstring(z.read('_rels/.rels'))
    targets = {r.get('Type').rsplit('/', 1)[-1]: r.get('Target').lstrip('/') for r in rels.findall(PR + 'Relationship')}
    core = ET.fromstring(z.read(targets['core-properties']))
    app = ET.fromstring(z.read(targets['extended-properties']))
    return {'core_title': core.findtext(DC + 'title') or '', 'created': core.findtext(DT + 'created') or '',
            'application': app.findtext(EP + 'Application') or ''}


def csv_file(path, opts):
    data = open(path, 'rb').read()
    text = data.decode('utf-8-sig')
    rows = list(csv.reader(io.StringIO(text, newline=''), delimiter=','))
    return {'rows': rows, 'bom': data.startswith(b'\xef\xbb\xbf')}


class Html(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.row, self.cell, self.title, self.in_title = [], None, None, '', False

    def handle_starttag(self, tag, attrs):
        if tag == 'tr':
            self.row = []
        elif tag in ('td', 'th'):
            self.cell = ''
        elif tag == 'title':
            self.in_title = True

    def handle_endtag(self, tag):
        if tag == 'tr':
            self.rows.append(self.row)
        elif tag in ('td', 'th'):
            self.row.append(self.cell)
            self.cell = None
        elif tag == 'title':
            self.in_title = False

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data
        elif self.in_title:
            self.title += data


def html_file(path, opts):
    raw = open(path, 'rb').read()
    p = Html()
    p.feed(raw.decode('utf-8'))
    try:
        ET.fromstring(raw)
        wellformed = True
    except ET.ParseError:
        wellformed = False
    return {'rows': p.rows, 'title': p.title, 'wellformed': wellformed}


def xml_file(path, opts):
    root = ET.parse(path).getroot()
    columns = root.find('Stlpce')
    rows = [[c.text or '' for c in columns]]
    for r in root.findall('Riadok'):
        rows.append([c.text or '' for c in r])
    return {'rows': rows, 'root': root.tag, 'title': root.get('titulok'),
            'fields': [c.get('pole') for c in columns],
            'elements': [c.tag for c in root.find('Riadok')] if root.find('Riadok') is not None else []}


def docx_file(path, opts):
    z = zipfile.ZipFile(path)
    if z.testzip() is not None:
        raise SystemExit('bad zip entry')
    body = ET.fromstring(z.read('word/document.xml')).find(W + 'body')
    tbl = body.find(W + 'tbl')
    rows, bold = [], []
    for tr in tbl.findall(W + 'tr'):
        row, row_bold = [], True
        for tc in tr.findall(W + 'tc'):
            text = []
            for p in tc.findall(W + 'p'):
                for r in p.findall(W + 'r'):
                    rpr = r.find(W + 'rPr')
                    if r.find(W + 't') is not None and (rpr is None or rpr.find(W + 'b') is None):
                        row_bold = False
                    for e in r:
                        if e.tag == W + 't':
                            text.append(e.text or '')
                        elif e.tag == W + 'br':
                            text.append('\n')
                        elif e.tag == W + 'tab':
                            text.append('\t')
            row.append(''.join(text))
        rows.append(row)
        bold.append(row_bold)
    first = tbl.find(W + 'tr')
    pg = body.find(W + 'sectPr').find(W + 'pgSz')
    title = ''.join(t.text or '' for t in body.find(W + 'p').iter(W + 't')) if body[0].tag == W + 'p' else ''
    return {'rows': rows, 'header_bold': bold[0] if bold else False,
            'header_repeats': first is not None and first.find(W + 'trPr/' + W + 'tblHeader') is not None,
            'landscape': pg.get(W + 'orient') == 'landscape', 'title': title,
            'parts': sorted(z.namelist()), **properties(z)}


def col_index(ref):
    n = 0
    for ch in re.match(r'[A-Z]+', ref).group(0):
        n = n * 26 + ord(ch) - 64
    return n - 1


def unescape_ooxml(s):
    return re.sub(r'_x([0-9A-Fa-f]{4})_', lambda m: chr(int(m.group(1), 16)), s)


def excel_date(v):
    # Serial 1 is 1 January 1900; the spreadsheet counts a 29 February 1900, so later days start a day earlier.
    base = datetime.datetime(1899, 12, 31) if v < 60 else datetime.datetime(1899, 12, 30)
    ms = round(v * 86400000)
    return base + datetime.timedelta(milliseconds=ms)


def render(v, code, opts):
    if any(k in code for k in ('yy', 'dd', 'hh')):
        d = excel_date(v)
        out = []
        for part in code.split(' '):
            if 'hh' in part:
                out.append(part.replace('hh', '%02d' % d.hour).replace('mm', '%02d' % d.minute).replace('ss', '%02d' % d.second))
            else:
                out.append(part.replace('dd', '%02d' % d.day).replace('mm', '%02d' % d.month).replace('yyyy', '%04d' % d.year))
        return ' '.join(out)
    if code == 'General':
        return repr(v).replace('.', opts['decimal'])
    decimals = len(code.split('.')[1]) if '.' in code else 0
    s = '{:,.{}f}'.format(v, decimals) if ',' in code else '{:.{}f}'.format(v, decimals)
    return s.replace(',', '\0').replace('.', opts['decimal']).replace('\0', opts['group'])


def xlsx_file(path, opts):
    z = zipfile.ZipFile(path)
    if z.testzip() is not None:
        raise SystemExit('bad zip entry')
    wb = ET.fromstring(z.read('xl/workbook.xml'))
    rid = wb.find(S + 'sheets')[0].get(R + 'id')
    rels = ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))
    target = [r.get('Target') for r in rels.findall(PR + 'Relationship') if r.get('Id') == rid][0]
    sheet = ET.fromstring(z.read('xl/' + target.lstrip('/').replace('xl/', '', 1)))
    styles = ET.fromstring(z.read('xl/styles.xml'))
    codes = {int(f.get('numFmtId')): f.get('formatCode') for f in styles.iter(S + 'numFmt')}
    builtin = {0: 'General', 1: '0', 2: '0.00', 3: '#,##0', 4: '#,##0.00', 14: 'dd.mm.yyyy'}
    fonts = [f.find(S + 'b') is not None for f in styles.find(S + 'fonts')]
    xfs = [(int(x.get('numFmtId', 0)), int(x.get('fontId', 0))) for x in styles.find(S + 'cellXfs')]
    shared = []
    if 'xl/sharedStrings.xml' in z.namelist():
        for si in ET.fromstring(z.read('xl/sharedStrings.xml')):
            shared.append(''.join(t.text or '' for t in si.iter(S + 't')))
    rows, kinds, bold = {}, {}, {}
    for row in sheet.find(S + 'sheetData'):
        r = int(row.get('r')) - 1
        for c in row:
            col = col_index(c.get('r'))
            xf = xfs[int(c.get('s', 0))]
            t = c.get('t')
            if t == 'inlineStr':
                val, kind = unescape_ooxml(''.join(x.text or '' for x in c.iter(S + 't'))), 's'
            elif t == 's':
                val, kind = unescape_ooxml(shared[int(c.find(S + 'v').text)]), 's'
            elif c.find(S + 'v') is None:
                val, kind = '', ''
            else:
                code = codes.get(xf[0], builtin.get(xf[0], 'General'))
                val, kind = render(float(c.find(S + 'v').text), code, opts), 'n:' + code
            rows.setdefault(r, {})[col] = val
            kinds.setdefault(r, {})[col] = kind
            bold.setdefault(r, []).append(fonts[xf[1]])
    ncols = max([max(v.keys()) + 1 for v in rows.values()] + [0])
    last = max(list(rows.keys()) + [-1])
    out = [[rows.get(r, {}).get(c, '') for c in range(ncols)] for r in range(last + 1)]
    out_kinds = [[kinds.get(r, {}).get(c, '') for c in range(ncols)] for r in range(last + 1)]
    pane = sheet.find(S + 'sheetViews/' + S + 'sheetView/' + S + 'pane')
    widths = {}
    cols = sheet.find(S + 'cols')
    if cols is not None:
        for c in cols:
            for i in range(int(c.get('min')), int(c.get('max')) + 1):
                widths[i - 1] = float(c.get('width'))
    return {'rows': out, 'kinds': out_kinds, 'header_bold': all(bold.get(0, [False])),
            'frozen': pane is not None and pane.get('ySplit') == '1' and pane.get('state') == 'frozen',
            'widths': [widths.get(i, 0) for i in range(ncols)], 'sheet': wb.find(S + 'sheets')[0].get('name'),
            **properties(z)}


def main():
    args = sys.argv[1:]
    opts = {'decimal': ',', 'group': '\u00a0'}
    paths = []
    i = 0
    while i < len(args):
        if args[i].startswith('--'):
            opts[args[i][2:]] = args[i + 1]
            i += 2
        else:
            paths.append(args[i])
            i += 1
    readers = {'csv': csv_file, 'txt': csv_file, 'htm': html_file, 'html': html_file, 'xml': xml_file,
               'docx': docx_file, 'xlsx': xlsx_file}
    out = {}
    for path in paths:
        out[path] = readers[path.rsplit('.', 1)[-1].lower()](path, opts)
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == '__main__':
    main()
