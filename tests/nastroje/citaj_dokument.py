#!/usr/bin/env python3
"""Reads a document with Python's own modules, for comparison with the viewer's readers.

usage: citaj_dokument.py docx FILE   the body's paragraphs, one a line (zipfile + xml.etree)
       citaj_dokument.py eml FILE    the decoded subject, then the attachments' file names (email)
       citaj_dokument.py tiff FILE   the number of pages (image file directories in the chain)
"""
import email
import email.header
import struct
import sys
import xml.etree.ElementTree as ET
import zipfile

W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'


def docx(path):
    body = ET.fromstring(zipfile.ZipFile(path).read('word/document.xml')).find(W + 'body')
    for p in body.iter(W + 'p'):
        print(''.join(t.text or '' for t in p.iter(W + 't')))


def eml(path):
    with open(path, 'rb') as f:
        m = email.message_from_binary_file(f)
    print(str(email.header.make_header(email.header.decode_header(m['Subject']))))
    for part in m.walk():
        if part.get_filename():
            print(part.get_filename())


def tiff(path):
    with open(path, 'rb') as f:
        data = f.read()
    order = '<' if data[:2] == b'II' else '>'
    offset = struct.unpack(order + 'I', data[4:8])[0]
    pages = 0
    while offset:
        pages += 1
        count = struct.unpack(order + 'H', data[offset:offset + 2])[0]
        offset = struct.unpack(order + 'I', data[offset + 2 + 12 * count:offset + 6 + 12 * count])[0]
    print(pages)


{'docx': docx, 'eml': eml, 'tiff': tiff}[sys.argv[1]](sys.argv[2])
