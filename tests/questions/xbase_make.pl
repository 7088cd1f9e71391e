#!/usr/bin/perl
# Writes a dBase IV table with memo file through Perl's XBase, for the
# reader test: every field type, multi-block and block-sized memos, an
# undefined memo, a Windows-1252 umlaut and a deleted record.
use strict;
use warnings;
use XBase;

my $dir = $ARGV[0];
my $table = XBase->create(
    name           => "$dir/PERLTAB.dbf",
    version        => 0x8B,
    field_names    => [qw(NAME AMOUNT FLAG DAY NOTE TEXT)],
    field_types    => [qw(C N L D M M)],
    field_lengths  => [20, 6, 1, 8, 10, 10],
    field_decimals => [0, 0, 0, 0, 0, 0],
) or die XBase->errstr;
$table->set_record(0, "Kanal 16", 16, 1, "20240131", "kurz", "x" x 600) or die $table->errstr;
$table->set_record(1, "Sch\xfcrze", -3, 0, undef, undef, "zweiter") or die $table->errstr;
$table->set_record(2, "weg", 1, undef, undef, "gel\xf6scht", undef) or die $table->errstr;
$table->delete_record(2) or die $table->errstr;
$table->set_record(3, "", undef, undef, undef, "a" x 504, "b" x 505) or die $table->errstr;
$table->close;
