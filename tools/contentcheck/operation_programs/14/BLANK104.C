#include <stdio.h>
typedef struct
{ char num[10];
  char name[12];
  double score[3];
  double ave;
} STU;

void fun(STU *p)
{ int i;
  double s=0;
  for(i=0;i<3;i++)
/**********found**********/
    s=s+___1___;
/**********found**********/
  ___2___=s/3;
}

main()
{ STU a={"20240105","LiHua",{85.5,92,78},0};
  fun(&a);
  printf("%s %s %.2f\n",a.num,a.name,a.ave);
}
