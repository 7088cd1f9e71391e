#!/usr/bin/perl
# Prints a dBase table as Perl's XBase reads it, one value per line, the
# value as hex bytes ("-" for undefined), so the test can compare bytes.
use strict;
use warnings;
use XBase;

my $table = XBase->new(name => $ARGV[0], ChopBlanks => 1) or die XBase->errstr;
printf "version=%02x\n", $table->version;
my @names = $table->field_names;
for my $i (0 .. $table->last_record) {
    my ($deleted, @values) = $table->get_record($i);
    die "record $i: " . $table->errstr unless defined $deleted;
    print "record=$i deleted=$deleted\n";
    for my $k (0 .. $#names) {
        my $v = $values[$k];
        print "$names[$k]=", (defined $v ? unpack("H*", $v) : "-"), "\n";
    }
}
$table->close;
