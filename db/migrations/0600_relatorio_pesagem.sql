-- What the weighing summary report of a production order reads: the order's header data, the
-- weighings with their product, species, carcass quality and tares, and the species and quality
-- lists. Tables that other parts of the plant may create first are created only when missing
-- and completed column by column.

create table if not exists varno_pcp.procedencia (
  id_procedencia integer primary key,
  descricao      varchar(100) not null
);

create table if not exists varno_ven.produto (
  sequencial_produto integer primary key,
  codigo_produto     varchar(20) not null,
  descricao          varchar(120) not null
);

-- Cattle species and carcass qualities of the slaughter.
create table if not exists varno_pec.especie_gado (
  id_especie_gado integer primary key,
  descricao       varchar(100) not null
);

create table if not exists varno_pec.qualidade_carcaca (
  id_qualidade_carcaca integer primary key,
  descricao            varchar(100) not null
);

-- The order's header on the report; NUMERO_CERTIFICADO is the sanitary certificate of the
-- raw material.
alter table varno_pcp.ordem_producao
  add column if not exists id_procedencia integer,
  add column if not exists data date,
  add column if not exists quantidade numeric(14,3),
  add column if not exists placa varchar(10),
  add column if not exists numero_certificado varchar(30);

-- Weighings: the piece's product, species, carcass quality, net weight and tares (kilograms).
alter table varno_pec.pesagem_desossa
  add column if not exists numero integer,
  add column if not exists peso numeric(14,3),
  add column if not exists sequencial_produto integer,
  add column if not exists id_especie_gado integer,
  add column if not exists id_qualidade_carcaca integer,
  add column if not exists tara_gancheira numeric(14,3),
  add column if not exists tara_carretilha numeric(14,3),
  add column if not exists tara_balancim numeric(14,3);
create index if not exists pesagem_desossa_ordem_produto
  on varno_pec.pesagem_desossa (id_ordem_producao, sequencial_produto);
