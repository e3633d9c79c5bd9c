-- Schemas of the plant database.
create schema varno;
create schema varno_pcp;
create schema varno_pec;
create schema varno_ven;
create schema varno_fis;
create schema varno_mat;
create schema varno_rh;

grant usage on schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  to varno_user;
-- Every login may enable its role and read the user list.
grant usage on schema varno to public;

-- Objects that later migrations create get the module's grants by default.
alter default privileges in schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  grant select, insert, update, delete on tables to varno_user;
alter default privileges in schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  grant usage, select on sequences to varno_user;
alter default privileges in schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  grant execute on functions to varno_user;
alter default privileges revoke execute on functions from public;
