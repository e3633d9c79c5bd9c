-- Clean-up after the accounting-inconsistency report: the accounting package's own reset and
-- then every row of the session's report table, so that nothing is left for the next error.
create function varno_fis.limpa_inconsistencia_contabilizacao() returns void
language plpgsql volatile as $$
begin
  perform varno_fis.pkg_inconsistencia_contabil__zera_inconsistencia();
  delete from varno_fis.inconsistencia_contabilizacao;
end $$;
