-- Companies, the user's company permissions and the one-row configuration table.
create table varno_fis.empresa (
  codigo_empresa integer primary key,
  razao_social   varchar(120) not null,
  nome_fantasia  varchar(60),
  cnpj           varchar(18),
  logotipo       bytea
);

-- Companies a login may see. A login without rows here sees every company.
create table varno.usuario_empresa (
  usuario        varchar(63) not null,
  codigo_empresa integer not null references varno_fis.empresa,
  primary key (usuario, codigo_empresa)
);

create table varno.config_varno (
  id_config              integer primary key default 1 check (id_config = 1),
  utiliza_rendimento     varchar(1),
  imprimir_etq_quarteio  integer,
  gerar_estoque_abate    varchar(1)
);
