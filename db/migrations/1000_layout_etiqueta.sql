-- Label layouts: the data query of a layout and either its records and fields (a record
-- layout, composed into one select statement) or its printer-language templates per printer
-- resolution (a template layout, NOVO_LAYOUT = 1), and the label printer's resolution of each
-- station. Column names follow the plant's layout editor.

alter table varno_ven.layout_exp
  add column if not exists sql text,
  add column if not exists novo_layout numeric(1),
  add column if not exists layout_etiqueta text,
  add column if not exists layout_etiqueta_300dpi text,
  add column if not exists layout_etiqueta_600dpi text,
  add column if not exists prefixo varchar(20),
  add column if not exists extensao varchar(10),
  add column if not exists tipo varchar(1),
  add column if not exists id_idioma integer;

create table if not exists varno_ven.layout_exp_registro (
  id_layout_exp_registro integer primary key,
  id_layout_exp          integer not null references varno_ven.layout_exp on delete cascade,
  ordem                  integer not null,
  fixo                   numeric(1) default 0
);
create index if not exists layout_exp_registro_layout on varno_ven.layout_exp_registro (id_layout_exp, ordem);

-- TIPO 'V' a column of the data query, 'U' a column holding UTF-16 text in hexadecimal, any
-- other value constant text. FORMATO is an Oracle TO_CHAR format for numbers and dates.
create table if not exists varno_ven.layout_exp_campo (
  id_layout_exp_campo    integer primary key,
  id_layout_exp_registro integer not null references varno_ven.layout_exp_registro on delete cascade,
  ordem                  integer not null,
  tipo                   varchar(1),
  formato                varchar(60),
  tamanho                integer,
  conteudo               varchar(4000),
  nome                   varchar(60),
  elimina_espaco_vazio   numeric(1) default 0
);
create index if not exists layout_exp_campo_registro on varno_ven.layout_exp_campo (id_layout_exp_registro, ordem);

-- '1' 203 dpi, '2' 300 dpi, '3' 600 dpi.
alter table varno_pcp.parametro_balanca
  add column if not exists resolucao_impressora_zebra varchar(1) default '1';

-- Oracle's TO_CHAR(number, format, 'NLS_NUMERIC_CHARACTERS='',.''') as the layouts use it:
-- the group marker G prints a point and the decimal marker D a comma, whatever the server's
-- locale; the literal markers "," and "." (which Oracle does not let a format mix with G and D)
-- print as written.
create or replace function varno_ven.to_char_nls(p_valor numeric, p_formato text) returns text
language sql stable as $$
  select case
           when p_formato ~* '(^|[^S])G|D'
             then translate(to_char(p_valor,
                                    regexp_replace(regexp_replace(p_formato, '(^|[^Ss])[Gg]', '\1,', 'g'),
                                                   '[Dd]', '.', 'g')),
                            ',.', '.,')
           else to_char(p_valor, p_formato)
         end
$$;
