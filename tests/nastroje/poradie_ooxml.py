#!/usr/bin/env python3
"""Checks the parts of .docx and .xlsx files against the child sequences of ECMA-376 Part 1
(transitional schemas wml.xsd, sml.xsd, opc-*.xsd), written out here from the standard: every child of
an element listed below must be one the standard allows there, and the children must come in the
standard's order. Prints one line per fault; exit status 1 when there is any.

usage: poradie_ooxml.py FILE...
"""
import sys
import xml.etree.ElementTree as ET
import zipfile

W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'
S = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
CT = 'http://schemas.openxmlformats.org/package/2006/content-types'
PR = 'http://schemas.openxmlformats.org/package/2006/relationships'
CP = 'http://schemas.openxmlformats.org/package/2006/metadata/core-properties'
EP = 'http://schemas.openxmlformats.org/officeDocument/2006/extended-properties'
DC = 'http://purl.org/dc/elements/1.1/'
DT = 'http://purl.org/dc/terms/'

# A sequence is a list of positions; a position is a string of names separated by "|" (a choice: any of
# them, as often as the schema allows, at that place). A type whose content is a choice or xsd:all (any
# order) is one position.
SEQ = {
    # WordprocessingML (wml.xsd)
    (W, 'document'): ['background', 'body'],
    (W, 'body'): ['p|tbl|sdt|customXml|bookmarkStart|bookmarkEnd', 'sectPr'],
    (W, 'p'): ['pPr', 'r|hyperlink|fldSimple|bookmarkStart|bookmarkEnd|proofErr|ins|del|smartTag|sdt|customXml'],
    (W, 'pPr'): ['pStyle', 'keepNext', 'keepLines', 'pageBreakBefore', 'framePr', 'widowControl', 'numPr',
                 'suppressLineNumbers', 'pBdr', 'shd', 'tabs', 'suppressAutoHyphens', 'kinsoku', 'wordWrap',
                 'overflowPunct', 'topLinePunct', 'autoSpaceDE', 'autoSpaceDN', 'bidi', 'adjustRightInd',
                 'snapToGrid', 'spacing', 'ind', 'contextualSpacing', 'mirrorIndents', 'suppressOverlap', 'jc',
                 'textDirection', 'textAlignment', 'textboxTightWrap', 'outlineLvl', 'divId', 'cnfStyle', 'rPr',
                 'sectPr', 'pPrChange'],
    (W, 'r'): ['rPr', 't|tab|br|cr|sym|noBreakHyphen|softHyphen|delText|fldChar|instrText|drawing|pict|lastRenderedPageBreak'],
    (W, 'rPr'): ['rStyle', 'rFonts', 'b', 'bCs', 'i', 'iCs', 'caps', 'smallCaps', 'strike', 'dstrike', 'outline',
                 'shadow', 'emboss', 'imprint', 'noProof', 'snapToGrid', 'vanish', 'webHidden', 'color', 'spacing',
                 'w', 'kern', 'position', 'sz', 'szCs', 'highlight', 'u', 'effect', 'bdr', 'shd', 'fitText',
                 'vertAlign', 'rtl', 'cs', 'em', 'lang', 'eastAsianLayout', 'specVanish', 'oMath', 'rPrChange'],
    (W, 'tbl'): ['bookmarkStart|bookmarkEnd', 'tblPr', 'tblGrid', 'tr|sdt|customXml|bookmarkStart|bookmarkEnd'],
    (W, 'tblPr'): ['tblStyle', 'tblpPr', 'tblOverlap', 'bidiVisual', 'tblStyleRowBandSize', 'tblStyleColBandSize',
                   'tblW', 'jc', 'tblCellSpacing', 'tblInd', 'tblBorders', 'shd', 'tblLayout', 'tblCellMar',
                   'tblLook', 'tblCaption', 'tblDescription', 'tblPrChange'],
    (W, 'tblBorders'): ['top', 'left|start', 'bottom', 'right|end', 'insideH', 'insideV'],
    (W, 'tblCellMar'): ['top', 'left|start', 'bottom', 'right|end'],
    (W, 'tblGrid'): ['gridCol', 'tblGridChange'],
    (W, 'tr'): ['tblPrEx', 'trPr', 'tc|sdt|customXml|bookmarkStart|bookmarkEnd'],
    # CT_TrPrBase is a choice, unbounded: any order.
    (W, 'trPr'): ['cnfStyle|divId|gridBefore|gridAfter|wBefore|wAfter|cantSplit|trHeight|tblHeader|tblCellSpacing|'
                  'jc|hidden|ins|del|trPrChange'],
    (W, 'tc'): ['tcPr', 'p|tbl|sdt|customXml|bookmarkStart|bookmarkEnd'],
    (W, 'tcPr'): ['cnfStyle', 'tcW', 'gridSpan', 'hMerge', 'vMerge', 'tcBorders', 'shd', 'noWrap', 'tcMar',
                  'textDirection', 'tcFitText', 'vAlign', 'hideMark', 'headers', 'cellIns|cellDel|cellMerge',
                  'tcPrChange'],
    (W, 'sectPr'): ['headerReference|footerReference', 'footnotePr', 'endnotePr', 'type', 'pgSz', 'pgMar',
                    'paperSrc', 'pgBorders', 'lnNumType', 'pgNumType', 'cols', 'formProt', 'vAlign', 'noEndnote',
                    'titlePg', 'textDirection', 'bidi', 'rtlGutter', 'docGrid', 'printerSettings', 'sectPrChange'],
    (W, 'styles'): ['docDefaults', 'latentStyles', 'style'],
    (W, 'docDefaults'): ['rPrDefault', 'pPrDefault'],
    (W, 'rPrDefault'): ['rPr'],
    (W, 'pPrDefault'): ['pPr'],
    # SpreadsheetML (sml.xsd)
    (S, 'workbook'): ['fileVersion', 'fileSharing', 'workbookPr', 'workbookProtection', 'bookViews', 'sheets',
                      'functionGroups', 'externalReferences', 'definedNames', 'calcPr', 'oleSize',
                      'customWorkbookViews', 'pivotCaches', 'smartTagPr', 'smartTagTypes', 'webPublishing',
                      'fileRecoveryPr', 'webPublishObjects', 'extLst'],
    (S, 'bookViews'): ['workbookView'],
    (S, 'workbookView'): ['extLst'],
    (S, 'sheets'): ['sheet'],
    (S, 'worksheet'): ['sheetPr', 'dimension', 'sheetViews', 'sheetFormatPr', 'cols', 'sheetData', 'sheetCalcPr',
                       'sheetProtection', 'protectedRanges', 'scenarios', 'autoFilter', 'sortState',
                       'dataConsolidate', 'customSheetViews', 'mergeCells', 'phoneticPr', 'conditionalFormatting',
                       'dataValidations', 'hyperlinks', 'printOptions', 'pageMargins', 'pageSetup', 'headerFooter',
                       'rowBreaks', 'colBreaks', 'customProperties', 'cellWatches', 'ignoredErrors', 'smartTags',
                       'drawing', 'legacyDrawing', 'legacyDrawingHF', 'picture', 'oleObjects', 'controls',
                       'webPublishItems', 'tableParts', 'extLst'],
    (S, 'sheetViews'): ['sheetView', 'extLst'],
    (S, 'sheetView'): ['pane', 'selection', 'pivotSelection', 'extLst'],
    (S, 'cols'): ['col'],
    (S, 'sheetData'): ['row'],
    (S, 'row'): ['c', 'extLst'],
    (S, 'c'): ['f', 'v', 'is', 'extLst'],
    (S, 'is'): ['t', 'r', 'rPh', 'phoneticPr'],
    (S, 'styleSheet'): ['numFmts', 'fonts', 'fills', 'borders', 'cellStyleXfs', 'cellXfs', 'cellStyles', 'dxfs',
                        'tableStyles', 'colors', 'extLst'],
    (S, 'numFmts'): ['numFmt'],
    (S, 'fonts'): ['font'],
    # CT_Font is a choice, unbounded: any order.
    (S, 'font'): ['b|i|strike|condense|extend|outline|shadow|u|vertAlign|sz|color|name|family|charset|scheme'],
    (S, 'fills'): ['fill'],
    (S, 'fill'): ['patternFill|gradientFill'],
    (S, 'patternFill'): ['fgColor', 'bgColor'],
    (S, 'borders'): ['border'],
    (S, 'border'): ['start', 'end', 'left', 'right', 'top', 'bottom', 'diagonal', 'vertical', 'horizontal'],
    (S, 'cellStyleXfs'): ['xf'],
    (S, 'cellXfs'): ['xf'],
    (S, 'xf'): ['alignment', 'protection', 'extLst'],
    (S, 'cellStyles'): ['cellStyle'],
    (S, 'cellStyle'): ['extLst'],
    # Open Packaging Conventions (opc-contentTypes.xsd, opc-relationships.xsd, opc-coreProperties.xsd)
    (CT, 'Types'): ['Default|Override'],
    (PR, 'Relationships'): ['Relationship'],
    # Core and extended properties are xsd:all: any order, each at most once.
    (CP, 'coreProperties'): ['{%s}category|{%s}contentStatus|{%s}created|{%s}creator|{%s}description|'
                             '{%s}identifier|{%s}keywords|{%s}language|{%s}lastModifiedBy|{%s}lastPrinted|'
                             '{%s}modified|{%s}revision|{%s}subject|{%s}title|{%s}version'
                             % (CP, CP, DT, DC, DC, DC, CP, DC, CP, CP, DT, CP, DC, DC, CP)],
    (EP, 'Properties'): ['Template|Manager|Company|Pages|Words|Characters|PresentationFormat|Lines|Paragraphs|'
                         'Slides|Notes|TotalTime|HiddenSlides|MMClips|ScaleCrop|HeadingPairs|TitlesOfParts|'
                         'LinksUpToDate|CharactersWithSpaces|SharedDoc|HyperlinkBase|HLinks|HyperlinksChanged|'
                         'DigSig|Application|AppVersion|DocSecurity'],
}
# Properties of the xsd:all kind: a child may appear once.
ONCE = {(CP, 'coreProperties'), (EP, 'Properties')}

# What a package of each kind must hold beside its main part.
PARTS = {
    '.docx': ['[Content_Types].xml', '_rels/.rels', 'docProps/core.xml', 'docProps/app.xml',
              'word/document.xml', 'word/_rels/document.xml.rels', 'word/styles.xml'],
    '.xlsx': ['[Content_Types].xml', '_rels/.rels', 'docProps/core.xml', 'docProps/app.xml', 'xl/workbook.xml',
              'xl/_rels/workbook.xml.rels', 'xl/styles.xml', 'xl/worksheets/sheet1.xml'],
}


def split(tag):
    return tag[1:].split('}', 1) if tag.startswith('{') else ('', tag)


def position(seq, parent_ns, ns, name):
    # A child of the parent's own namespace is named plainly in the table, any other as {namespace}name.
    wanted = {'{%s}%s' % (ns, name)}
    if ns == parent_ns:
        wanted.add(name)
    for i, alternatives in enumerate(seq):
        if wanted & set(alternatives.split('|')):
            return i
    return None


def check(part, root, faults):
    for parent in root.iter():
        key = tuple(split(parent.tag))
        seq = SEQ.get(key)
        if seq is None:
            continue
        last, prev, seen = -1, None, set()
        for child in parent:
            ns, name = split(child.tag)
            p = position(seq, key[0], ns, name)
            if p is None:
                faults.append('%s: <%s> may not hold <%s>' % (part, key[1], name))
                continue
            if p < last:
                faults.append('%s: in <%s>, <%s> comes after <%s>, the standard wants it before' %
                              (part, key[1], name, prev))
            if key in ONCE and child.tag in seen:
                faults.append('%s: <%s> holds <%s> twice' % (part, key[1], name))
            seen.add(child.tag)
            if p >= last:
                last, prev = p, name


def main(files):
    faults = []
    for path in files:
        z = zipfile.ZipFile(path)
        kind = '.docx' if path.endswith('.docx') else '.xlsx'
        names = z.namelist()
        for needed in PARTS[kind]:
            if needed not in names:
                faults.append('%s: no part %s' % (path, needed))
        for name in names:
            if name.endswith('.xml') or name.endswith('.rels'):
                check('%s:%s' % (path, name), ET.fromstring(z.read(name)), faults)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
